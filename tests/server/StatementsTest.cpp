#include "server/ServerTest.h"
#include "server/storage/PostgresConnection.h"

#include <functional>
#include <thread>

namespace server_test {
namespace {

/// Counts the top-level statements that PostgreSQL has run in one database, BEGIN and COMMIT included, from its own
/// statistics. It asks from a database of its own, so that its questions are not counted among the answers.
class StatementCounter {
public:
    explicit StatementCounter(const TestDatabase& counted)
        : counted(counted.Name()), connection(home.Connection(), server::Connection::Mode::Write)
    {
        const std::string loaded = connection.First<std::string>("SHOW shared_preload_libraries").value();
        if (loaded.find("pg_stat_statements") == loaded.npos) {
            throw std::runtime_error("the PostgreSQL server does not load pg_stat_statements, which "
                                     "scripts/with-postgresql has it load: statements cannot be counted");
        }
        connection.RunScript("CREATE EXTENSION IF NOT EXISTS pg_stat_statements");
    }

    /// How many statements the request ran, once the server has ended what it began for it. A count that the
    /// statistics dropped some entries during, to make room for others, is taken again.
    int StatementsOf(const std::function<void()>& request)
    {
        constexpr int ATTEMPTS = 5;
        for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
            WaitUntilIdle();
            const std::int64_t dropped = Dropped();
            const std::int64_t before = Total();
            request();
            WaitUntilIdle();
            const std::int64_t after = Total();
            if (Dropped() == dropped) {
                return static_cast<int>(after - before);
            }
        }
        throw std::runtime_error("the statistics dropped entries during every count");
    }

private:
    std::int64_t Total()
    {
        return connection
            .First<std::int64_t>("SELECT coalesce(sum(calls), 0)::bigint FROM pg_stat_statements WHERE toplevel AND "
                                 "dbid = (SELECT oid FROM pg_database WHERE datname = ?)",
                                 counted)
            .value();
    }

    std::int64_t Dropped()
    {
        return connection.First<std::int64_t>("SELECT dealloc FROM pg_stat_statements_info").value();
    }

    /// A read's COMMIT goes out after its answer, so the server may still be running it.
    void WaitUntilIdle()
    {
        const auto giveUp = std::chrono::steady_clock::now() + 10s;
        while (connection.Number("SELECT count(*) FROM pg_stat_activity WHERE datname = ? AND state <> 'idle'",
                                 counted) > 0) {
            if (std::chrono::steady_clock::now() > giveUp) {
                throw std::runtime_error("the server's connections stayed busy");
            }
            std::this_thread::sleep_for(1ms);
        }
    }

    std::string counted;
    TestDatabase home;
    server::PostgresConnection connection;
};

/// The requests that the game sends most are held to four statements, whatever their rules become.
enum class Budget { Open, AtMostFour };

struct Request {
    const char* name;
    int statements;
    Budget budget;
    std::function<std::optional<StatusCode>()> send;
    /// Sets the scene for the next send, uncounted.
    std::function<void()> before = [] {};
};

/// What each request costs PostgreSQL, for a player in a team and in the competitions that run, once the process has
/// cached what it holds for the round. The server's clock stands still, so that no request is the one that writes down
/// when the player was last seen.
TEST(Postgresql, EachRequestRunsAsManyStatementsAsItsRowSays)
{
    const TestDatabase database;
    const TestServer server{"", database.Storage()};
    auto team = TeamOf(server, 3);
    for (TestPlayer& member : team) {
        member.Win(1, 3);
    }
    TestPlayer& player = team.front();
    const std::string other = team.back().userId;
    StatementCounter counter{database};

    using enum Budget;
    const Request requests[] = {
        {"serversnapshot", 1, AtMostFour, [&] { return player.Get(API_SERVER_SNAPSHOT).statusCode; }},
        {"sendsyncvalues, same level", 1, AtMostFour,
         [&] { return player.Post(API_SEND_SYNC_VALUES, {.playerLevel = player.level, .playerLives = 5}).statusCode; }},
        {"sendsyncvalues, new level", 1, AtMostFour,
         [&] {
             return player.Post(API_SEND_SYNC_VALUES, {.playerLevel = ++player.level, .playerLives = 5}).statusCode;
         }},
        {"world top", 2, AtMostFour, [&] { return player.Get(API_HIGHSCORES_WORLD_TOP_50).statusCode; }},
        {"country top", 2, AtMostFour, [&] { return player.Get(API_HIGHSCORES_COUNTRY_TOP_50).statusCode; }},
        {"teams top", 2, AtMostFour, [&] { return player.Get(API_TEAMS_TOP_100).statusCode; }},
        {"level highscores", 2, AtMostFour, [&] { return player.Get(API_GET_LEVEL_HIGHSCORES, "1").statusCode; }},
        {"login", 1, AtMostFour, [&] { return player.Post(API_LOGIN).statusCode; }},
        {"starclashgroup", 1, Open, [&] { return player.Get(API_STAR_CLASH_GROUP).statusCode; }},
        {"team/teamchestmembers", 1, Open, [&] { return player.Get(API_TEAM_TEAM_CHEST_MEMBERS).statusCode; }},
        {"team/members", 2, Open, [&] { return player.Get(API_TEAMS_MYTEAM_MEMBERS).statusCode; }},
        {"team/randomopen", 2, Open, [&] { return player.Post(API_TEAMS_RANDOM_OPEN, {.requestInt = 30}).statusCode; }},
        {"playerinfo", 2, Open, [&] { return player.Get(API_PLAYERINFO, other).statusCode; }},
        // The first win of the level that the player is on, as the game sends it before the next level.
        {"a win", 8, Open,
         [&] {
             return player
                 .Post(API_LEVEL_COMPLETION_LIST,
                       {.list = {{.levelNumber = player.level, .stars = 3, .score = 50'000, .attempts = 1}}})
                 .statusCode;
         },
         [&] { player.SetLevel(player.level + 1); }},
        {"fb/friends", 6, Open, [&] { return player.Get(API_FB_FRIENDS).statusCode; },
         [&] {
             for (int index = 0; TestPlayer & member : team) {
                 member.LogInSocially(fmt::format("Friend {}", ++index));
             }
         }},
    };
    for (const Request& request : requests) {
        SCOPED_TRACE(request.name);
        request.before();
        ASSERT_EQ(request.send(), StatusCode::SUCCESS); // What a process holds once it has asked is not counted.
        // The same each time.
        for (int count = 0; count < 2; ++count) {
            request.before();
            std::optional<StatusCode> answer;
            EXPECT_EQ(counter.StatementsOf([&] { answer = request.send(); }), request.statements);
            EXPECT_EQ(answer, StatusCode::SUCCESS);
        }
        if (request.budget == AtMostFour) {
            EXPECT_LE(request.statements, 4);
        }
    }
}

} // namespace
} // namespace server_test
