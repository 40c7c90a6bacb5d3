/*
 * Starts real servers, through TestServer or ServerProcess, and checks what someone who runs one
 * depends on: that data outlives a kill, an upgrade or a stuck write, that a bad start or setting
 * is refused with a clear reason, and that settings and times come out as given. The tests share
 * no state, since each builds its own home or database. Where SQLite and PostgreSQL differ,
 * EngineUnderTest() picks the statement, so both engines go through the same steps.
 */
#include "dev/load/Load.h"
#include "platform/headless/TemporaryFolder.h"
#include "server/Files.h"
#include "server/Secrets.h"
#include "server/ServerTest.h"
#include "server/config/Config.h"
#include "server/storage/Database.h"
#include "server/storage/Migrations.h"
#include "support/server/ServerProcess.h"
#include "support/server/TestDatabase.h"

#include <latch>

namespace server_test {
namespace {

using testing::ThrowsMessage;

TEST(Program, KeepsEveryAcknowledgedWriteWhenKilledUnderLoadAndStopsCleanlyWhenAsked)
{
    // The folder and the storage are given to both processes, so the second starts on exactly what
    // the first left behind when it was killed.
    const platform::TemporaryFolder home;
    const auto database = DatabaseUnderTest();
    const auto storage = StorageOf(database.get());
    ServerProcess first{TUMBLIX_SERVER_PROGRAM, home.Path(), storage};
    std::vector<TestPlayer> players;
    for (int count = 0; count < 16; ++count) {
        players.emplace_back(first.Connect()).Register(1);
    }
    std::atomic<int> writes = 0;
    std::vector<std::future<Progress>> climbers;
    climbers.reserve(players.size());
    for (TestPlayer& player : players) {
        // Each player moves into its own thread, so players holds only moved-from objects
        // afterwards and the token has to come back in Progress. The counter goes by std::ref,
        // because std::async copies its arguments and an atomic cannot be copied.
        climbers.push_back(std::async(std::launch::async, ClimbUntilCutOff, std::move(player), 600, std::ref(writes)));
    }
    // The 1 ms wait also paces the loop. The second condition ends it if the last climber stops
    // before 1000 writes are reached.
    while (writes < 1000 && climbers.back().wait_for(1ms) != std::future_status::ready) {
    }
    first.End(SIGKILL);
    // The loop may have ended early, and a kill after only a few writes would prove little.
    ASSERT_GE(writes, 500);

    ServerProcess second{TUMBLIX_SERVER_PROGRAM, home.Path(), storage};
    for (auto& climber : climbers) {
        const Progress progress = climber.get();
        TestPlayer player = second.Connect();
        player.token = progress.token;
        // At least, not equal: a write may be stored while its answer is lost in the kill. With
        // level 41 acknowledged, a stored 42 passes and a stored 40 fails.
        EXPECT_GE(player.Post(API_LOGIN).user.value().currentLevel, progress.acknowledgedLevel);
    }
    EXPECT_FALSE(second.Connect().Post(STAND_IN_LOGIN, {.name = "Ada"}).Succeeded());
    EXPECT_EQ(second.End(SIGTERM), 0);
    EXPECT_FALSE(exists(home.Path() / "server.url"));
}

TEST(Program, RefusesAHomeInUseAndADatabaseFromANewerServer)
{
    TestServer server;
    EXPECT_THAT([&] { server::HomeLock{server.Home()}; },
                ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    // The version is checked at the start, so the server stops before the number is changed and is
    // then started again.
    server.Stop();
    server.ConnectToDatabase()->RunScript(EngineUnderTest() == server::Engine::Sqlite
                                              ? "PRAGMA user_version = 99"
                                              : "UPDATE schema_version SET version = 99");
    EXPECT_THAT([&] { server.Start(); }, ThrowsMessage<std::runtime_error>(HasSubstr("version 99")));
}

TEST(Program, UpgradesAnOlderDatabaseAsItStartsAndKeepsItsPlayers)
{
    const platform::TemporaryFolder folder;
    const auto database = DatabaseUnderTest();
    auto storage = StorageOf(database.get());
    storage.database = folder.Path() / "old.sqlite";
    const std::string userId = server::NewUuid();
    {
        const auto old = server::Connect(storage, server::Connection::Mode::Write);
        // Stops at schema version 1, so the insert below may name only columns which that version
        // has. The block then closes this connection before the server starts and runs the
        // remaining migrations.
        server::Migrate(*old, 1);
        old->Run("INSERT INTO players (user_id, device_digest, nickname, country, level, tick, seen_at, device_model, "
                 "device_language, client_version, installed_on) VALUES (?, ?, 'Ada', 'NL', 70, 1, 0, '', '', '', '')",
                 userId, server::Digest::Of("device"));
    }
    const TestServer server{"", storage};
    TestPlayer player{server, 60};
    // The player stays well below Ada's level 70 even after this win, which the rank of 2 depends
    // on.
    player.Win(60, 3);
    EXPECT_TRUE(
        player.Post(API_CONTACT, {.email = "ada@example.org", .issue = "A question about level 12"}).Succeeded());
    EXPECT_EQ(player.Get(API_PLAYERINFO, userId).user.value().nickname, "Ada");
    // Counted by the census before the upgrade, Ada is still ahead.
    EXPECT_EQ(player.Get(API_PLAYERINFO, player.userId).worldRank, 2);

    const auto upgraded = server.ConnectToDatabase();
    EXPECT_EQ(upgraded->Number(EngineUnderTest() == server::Engine::Sqlite ? "PRAGMA user_version"
                                                                           : "SELECT version FROM schema_version"),
              static_cast<int>(server::LatestSchemaVersion()));
}

TEST(Program, ServersThatStartTogetherOnANewDatabaseMigrateItOnce)
{
    const platform::TemporaryFolder folder;
    const auto database = DatabaseUnderTest();
    auto storage = StorageOf(database.get());
    storage.database = folder.Path() / "new.sqlite";
    // The count must match the number of threads started below: with fewer, all of them would wait
    // here forever.
    std::latch ready{6};
    std::vector<std::future<void>> starts;
    for (int count = 0; count < 6; ++count) {
        // The launch policy matters: a deferred task would run only inside the first get() and
        // wait there for five others that never begin.
        starts.push_back(std::async(std::launch::async, [&] {
            ready.arrive_and_wait();
            server::Database{storage};
        }));
    }
    for (auto& start : starts) {
        EXPECT_NO_THROW(start.get());
    }
    const auto connection = server::Connect(storage, server::Connection::Mode::Read);
    if (EngineUnderTest() == server::Engine::Sqlite) {
        EXPECT_EQ(connection->Number("PRAGMA user_version"), static_cast<int>(server::LatestSchemaVersion()));
    } else {
        // The highest version alone would look right even if two servers had each added a row, so
        // the rows are counted as well.
        EXPECT_EQ(connection->Number("SELECT count(*) FROM schema_version"), 1);
        EXPECT_EQ(connection->Number("SELECT max(version) FROM schema_version"),
                  static_cast<int>(server::LatestSchemaVersion()));
    }
}

TEST(Program, AnswersReadsWhileAWriteIsStuckAndNeverAcknowledgesAFailedOne)
{
    const TestServer server;
    TestPlayer writer{server, 5};
    TestPlayer reader{server, 5};
    const auto intruder = server.ConnectToDatabase();
    // Takes the lock that the write below runs into: SQLite's single write lock, or the rows of
    // players. FOR UPDATE locks only rows that exist, so both players are registered first.
    intruder->RunScript(EngineUnderTest() == server::Engine::Sqlite ? "BEGIN IMMEDIATE"
                                                                    : "BEGIN; SELECT 1 FROM players FOR UPDATE");
    auto push = std::async(std::launch::async, [&] { return writer.Post(API_SEND_SYNC_VALUES, {.playerLevel = 6}); });
    EXPECT_TRUE(reader.Get(API_SERVER_SNAPSHOT).Succeeded());
    // The error arrives while the intruder still holds its lock, since that is released only
    // afterwards.
    EXPECT_EQ(push.get().statusCode, StatusCode::DATABASE_ERROR);

    intruder->Abandon();
    // Still 5: the refused level 6 left no trace, and the writer can be served again.
    EXPECT_EQ(writer.Post(API_LOGIN).user.value().currentLevel, 5);
}

TEST(Settings, ABadOneIsNamedWithItsReason)
{
    const platform::TemporaryFolder home;
    server::WriteFile(home.Path() / "gaps.json", R"({"version":18,"moves":{"1":20}})");
    const std::pair<const char*, const char*> cases[] = {
        {"network.port = 70000", "server.toml: network.port: must be a whole number from 0 to 65535"},
        {"network.prot = 1", "network.prot: is not a setting"},
        {"identity.stand_in = 1", "must be true or false"},
        {"team_chest.target_stars = 0", "team_chest.target_stars"},
        {"star_clash.lasts_hours = 85", "must not exceed every_hours"},
        {"network.certificate = 'a.pem'", "together with"},
        {"game.moves = 'gaps.json'", "gives level 2 no moves"},
        {"game.faq = 'absent.json'", "cannot read"},
        {"storage.engine = ''", R"(server.toml: storage.engine: must be "sqlite" or "postgresql")"},
        {"\n[oops", "line 2"},
    };
    for (const auto& [text, message] : cases) {
        server::WriteFile(home.Path() / "server.toml", text);
        EXPECT_THAT([&] { server::Config::Load(home.Path()); }, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
}

TEST(Log, StampsEachRequestWithTheServersTimeInUtc)
{
    using namespace std::chrono;
    TestServer server;
    TestPlayer stranger{server};
    stranger.token = "nobody";
    // The dates try the calendar's edges: 2028 has a 29 February, while 2100, divisible by 100 but
    // not by 400, has none.
    const std::pair<server::Time, std::string_view> cases[] = {
        {TestServer::START, "2025-01-03T12:00:00Z"},
        {sys_days{year{2028} / 2 / 29} + 23h + 59min + 59s, "2028-02-29T23:59:59Z"},
        {sys_days{year{2099} / 12 / 31} + 23h + 59min + 59s, "2099-12-31T23:59:59Z"},
        {sys_days{year{2100} / 3 / 1} + 7s, "2100-03-01T00:00:07Z"},
    };
    for (const auto& [time, stamp] : cases) {
        server.SetTime(time);
        stranger.Send(API_SERVER_SNAPSHOT);
        EXPECT_THAT(server.LogLines().back(),
                    testing::StartsWith(fmt::format("{} GET /API/v2/serversnapshot 200 INVALID_TOKEN ", stamp)));
    }
}

TEST(Settings, ReachTheGame)
{
    const platform::TemporaryFolder files;
    MovesInfo moves = BuiltInMovesInfo();
    moves.version = 18;
    moves.moves["1"] = 99;
    server::WriteFile(files.Path() / "moves.json", ToJson(moves));
    server::WriteFile(files.Path() / "faq.json", R"({"version":4,"faq":[{"title":"Why?","message":"Because."}]})");
    // star_clash.start stands before the [game] header, because in TOML a key after it would
    // belong to that table.
    const TestServer server{fmt::format("star_clash.start = 2025-01-03T13:30:00+02:00\n"
                                        "[game]\nnewest_version = 123\nmoves = '{0}/moves.json'\nfaq = '{0}/faq.json'",
                                        files.Path().string())};
    TestPlayer player{server, 1};
    const auto snapshot = player.Get(API_SERVER_SNAPSHOT);
    EXPECT_EQ(snapshot.serverVersion, 123);
    EXPECT_EQ(snapshot.movesVersion, 18);
    // 13:30 at +02:00 is 11:30 UTC, half an hour before the test clock's 12:00, so 71 hours 30
    // minutes remain of 72.
    EXPECT_EQ(snapshot.starClashStatus->endTime, (TimeData{71, 30, 0}));
    EXPECT_EQ(player.Get(API_MOVES_INFO).moves, moves.moves);
    EXPECT_EQ(player.Get(API_FAQ).version, 4);
}

TEST(Load, RunsEveryScenarioWithoutARefusal)
{
    EXPECT_EQ(RunLoad({.players = 300, .connections = 5, .seconds = 0.2, .json = true}), 0);
}

} // namespace
} // namespace server_test
