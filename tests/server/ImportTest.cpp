/*
 * Runs the real server program to copy a game from an SQLite file into PostgreSQL, and checks both
 * the result and what the program prints. One test plays a game, stores the answers that players
 * see, imports the stopped server's file and compares the answers of a server on the new database.
 * The other feeds the import files that it must refuse, then one with a table of its own that it
 * must leave out and name. Both import more than once into the same target, so what an earlier run
 * wrote, or did not write, decides the later one.
 */
#include "platform/headless/TemporaryFolder.h"
#include "server/Files.h"
#include "server/ServerTest.h"
#include "server/storage/Migrations.h"
#include "support/server/ServerProcess.h"
#include "support/server/TestDatabase.h"

#include <sys/wait.h>
#include <unistd.h>

namespace server_test {
namespace {

struct Outcome {
    // The raw status from waitpid, where 0 means a normal exit with code 0. It stays -1 when no
    // process was started.
    int status = -1;
    std::string output;
};

/// The server program, to its end, with what it printed on either stream.
Outcome RunProgram(std::vector<std::string> arguments)
{
    std::vector<std::string> command{TUMBLIX_SERVER_PROGRAM};
    std::ranges::move(arguments, std::back_inserter(command));
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both streams go into one pipe, so the output keeps the order in which the program wrote it.
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    const pid_t id = SpawnProgram(std::move(command), actions);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the writing end has to go first, or the read below would never see the
    // end of the output.
    close(ends[1]);
    Outcome outcome;
    char buffer[4096];
    // Reads to the end before waiting for the process. The other way round, a program that fills
    // the pipe would block while the parent waits for it.
    for (ssize_t count; (count = read(ends[0], buffer, sizeof buffer)) > 0;) {
        outcome.output.append(buffer, static_cast<std::size_t>(count));
    }
    close(ends[0]);
    // Given 0, waitpid would wait for any child in the process group, so a failed start skips it.
    if (id != 0) {
        waitpid(id, &outcome.status, 0);
    }
    return outcome;
}

/// The answers to what the players ask most, as they came over the wire.
std::vector<std::string> Views(std::vector<TestPlayer>& players)
{
    std::vector<std::string> answers;
    for (TestPlayer& player : players) {
        // Nine reads and the two requests below give eleven answers a player, in a fixed order, so
        // two lists can be compared place by place.
        const std::initializer_list<const Endpoint*> reads = {
            &API_SERVER_SNAPSHOT,           &API_STAR_CLASH_GROUP, &API_HIGHSCORES_WORLD_TOP_50,
            &API_HIGHSCORES_COUNTRY_TOP_50, &API_TEAMS_TOP_100,    &API_TEAMS_MYTEAM_MEMBERS,
            &API_TEAM_TEAM_CHEST_MEMBERS,   &API_TEAM_MESSAGES,    &API_FB_FRIENDS};
        for (const Endpoint* endpoint : reads) {
            answers.push_back(player.Send(*endpoint).body);
        }
        answers.push_back(player.Send(API_LOGIN, "{}").body);
        answers.push_back(player.Send(API_GET_LEVEL_HIGHSCORES, "", "3").body);
    }
    return answers;
}

void PlayAWhile(TestServer& server, std::vector<TestPlayer>& players)
{
    // The steps use fixed places up to players[5], so at least six players are needed.
    players[0].LogInSocially("Ada");
    players[1].LogInSocially("Bob");
    players[0].SetNickname("Ada");
    const std::string teamId = players[0].CreateTeam("Żółwie");
    for (int index = 1; index < 4; ++index) {
        players[static_cast<std::size_t>(index)].JoinTeam(teamId);
    }
    players[4].CreateTeam("Rivals");
    // Letters outside ASCII, a tab, quotes and a backslash would show any change of text on the
    // way.
    players[1].Post(API_TEAM_SEND_MESSAGE, {.message = "tab\there, \"quoted\" \\ and <sprite=3>"});
    players[0].Get(API_TEAM_REQUEST_HELP);
    players[2].Post(API_TEAM_SEND_HELP, {.userID = players[0].userId});
    // Those who have not won level 3 are placed by a count that the database keeps.
    for (int index = 0; TestPlayer & player : players) {
        // The first four win level 3 with 1, 2, 3 and 1 stars and 20,000 to 23,000 points; the
        // last two do not win it.
        if (index < 4) {
            player.Win(3, 1 + index % 3, 20'000 + 1000 * index);
        }
        player.Win(25, 3);
        ++index;
    }
    players[3].Post(API_CONTACT, {.email = "ada@example.org", .issue = "Level 12 is far too hard"});
    server.Advance(90min);
    players[5].Post(API_TEAM_SEND_MESSAGE, {.message = "late"});
}

TEST(Import, MovesAGameThatThenAnswersTheSameAndRefusesAFullTarget)
{
    // Declared before the servers, and so destroyed after them.
    const TestDatabase target;
    TestServer source{"", StorageOf(nullptr)};
    auto players = Players(source, 6, 30);
    PlayAWhile(source, players);
    const auto before = Views(players);
    // The answers include times left, so the moved server has to be set to the same moment.
    const auto now = source.Now();
    source.Stop();

    const std::string file = (source.Home() / "tumblix.sqlite").string();
    const auto import = [&] {
        return RunProgram({"--home", source.Home().string(), "--engine", "postgresql", "--connection",
                           target.Connection(), "--import-sqlite", file});
    };
    const Outcome copied = import();
    ASSERT_EQ(copied.status, 0) << copied.output;
    EXPECT_THAT(copied.output, testing::ContainsRegex("players +6 rows"));

    TestServer moved{"", target.Storage()};
    moved.SetTime(now);
    std::vector<TestPlayer> again;
    for (const TestPlayer& player : players) {
        again.push_back(player.On(moved));
    }
    // Whole reply bodies are compared, so a changed order or number format counts as a difference
    // too.
    EXPECT_EQ(Views(again), before);
    // New rows follow the copied ones.
    EXPECT_NO_THROW(TestPlayer(moved, 30).CreateTeam("After the move"));

    // The same command fails now, because the first import filled the target.
    const Outcome refused = import();
    EXPECT_NE(refused.status, 0);
    EXPECT_THAT(refused.output, HasSubstr("already holds data"));
}

TEST(Import, SaysWhatItLeftOutAndRefusesWhatIsNotADatabaseOfThisServer)
{
    const TestDatabase target;
    const platform::TemporaryFolder folder;
    const auto import = [&](const std::filesystem::path& file) {
        return RunProgram({"--home", folder.Path().string(), "--engine", "postgresql", "--connection",
                           target.Connection(), "--import-sqlite", file.string()});
    };
    const auto sqlite = [&](const std::string& name) {
        return server::Connect({.database = folder.Path() / name}, server::Connection::Mode::Write);
    };
    server::WriteFile(folder.Path() / "empty.sqlite", "");
    server::WriteFile(folder.Path() / "notes.txt", std::string(4096, 'x'));
    sqlite("stranger.sqlite")->RunScript("CREATE TABLE notes (text TEXT)");
    // An empty file, a device that never ends, plain text and a real SQLite database with foreign
    // tables must all get the same refusal.
    for (const std::filesystem::path& file : {folder.Path() / "empty.sqlite", std::filesystem::path{"/dev/zero"},
                                              folder.Path() / "notes.txt", folder.Path() / "stranger.sqlite"}) {
        const Outcome refused = import(file);
        EXPECT_NE(refused.status, 0);
        EXPECT_THAT(refused.output, HasSubstr(file.string() + " is not a database of this server"));
        EXPECT_THAT(refused.output, Not(HasSubstr("upgrade")));
    }

    const auto ours = sqlite("ours.sqlite");
    // Creates the server's own tables without any players, hence the 0 rows below.
    server::Migrate(*ours);
    ours->RunScript("CREATE TABLE operator_notes (text TEXT); INSERT INTO operator_notes VALUES ('kept here')");
    // This uses the target of the four refused imports. A full target is refused, so success here
    // also shows that they left no data behind.
    const Outcome copied = import(folder.Path() / "ours.sqlite");
    EXPECT_EQ(copied.status, 0) << copied.output;
    EXPECT_THAT(copied.output, HasSubstr("operator_notes   left out"));
    EXPECT_THAT(copied.output, HasSubstr("but for the tables operator_notes"));
    // With a table left out, the program must not call the copy whole.
    EXPECT_THAT(copied.output, Not(HasSubstr("whole")));
    EXPECT_THAT(copied.output, testing::ContainsRegex("players +0 rows"));
}

} // namespace
} // namespace server_test
