#include "server/ServerTest.h"
#include "server/storage/Database.h"
#include "server/storage/PostgresConnection.h"

#include <thread>

namespace server_test {
namespace {

using testing::ThrowsMessage;

server::StorageSettings OnPostgresql(const std::string& connection)
{
    return {.engine = server::Engine::Postgresql, .connection = connection};
}

/// The server that the PG* variables name, as its owner.
std::unique_ptr<server::Connection> Administrator()
{
    return std::make_unique<server::PostgresConnection>("", server::Connection::Mode::Write);
}

TEST(Postgresql, AServerThatCannotStartSaysWhyAndNeverShowsThePassword)
{
    const TestDatabase database;
    const std::string password = "Hunter2-secret";
    const std::pair<std::string, const char*> cases[] = {
        {"host=localhost password=" + password + " port", "not a libpq connection string or URI"},
        {"postgresql://ada:" + password + "@[::1/tumblix", "not a libpq connection string or URI"},
        {"postgresql://ada:" + password + "@localhost/tumblix?sslmode=sometimes", "setting is not usable"},
        {"host=127.0.0.1 port=1 password=" + password, "cannot reach the PostgreSQL server"},
        {database.Connection() + " user=nobody_at_all password=" + password, "refused the login"},
        {database.Connection() + " password='" + password + "'", "refused the login"},
        {"dbname=no_such_database", "refused the login"},
    };
    for (const auto& [connection, message] : cases) {
        SCOPED_TRACE(connection);
        // clang 14 cannot capture a structured binding, so the lambda holds a reference of its own.
        const auto start = [&connection = connection] { const TestServer server("", OnPostgresql(connection)); };
        EXPECT_THAT(start, ThrowsMessage<std::runtime_error>(testing::AllOf(
                               HasSubstr(message), Not(HasSubstr(password)), Not(HasSubstr("Hunter2")))));
    }
}

// Two statements in one round trip: each gets its own answer, whether or not it was prepared before, and the first
// failure among them is the one reported, after which the connection goes on.
TEST(Postgresql, AStatementSentWithTheNextGetsItsOwnAnswerAndTheFirstFailureIsReported)
{
    using Numbers = std::vector<std::int64_t>;
    const TestDatabase database;
    server::PostgresConnection db{database.Connection(), server::Connection::Mode::Write};
    db.RunScript("CREATE TABLE t (n BIGINT); INSERT INTO t VALUES (1), (2), (3)");
    const auto both = [&](std::string_view early, int key, std::string_view rows, int parameter) {
        return db.FirstAlongWithAll<std::int64_t, std::int64_t>(early, key, rows, parameter);
    };
    constexpr std::string_view TENFOLD = "SELECT n * 10 FROM t WHERE n = ?";
    constexpr std::string_view FROM = "SELECT n FROM t WHERE n >= ? ORDER BY n";
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(both(TENFOLD, 2, FROM, 2), std::pair(std::optional<std::int64_t>{20}, Numbers{2, 3}));
    }
    EXPECT_EQ(both(TENFOLD, 9, FROM, 3), std::pair(std::optional<std::int64_t>{}, Numbers{3}));

    constexpr std::string_view DIVIDES = "SELECT 1 / (n - ?) FROM t";
    const std::pair<std::string_view, std::string_view> failing[] = {{DIVIDES, FROM}, {TENFOLD, DIVIDES}};
    for (const auto& [early, rows] : failing) {
        SCOPED_TRACE(early);
        // clang 14 cannot capture a structured binding, so the lambda holds references of its own.
        const auto run = [&, &early = early, &rows = rows] { both(early, 1, rows, 1); };
        EXPECT_THAT(run, ThrowsMessage<server::DatabaseError>(HasSubstr("division by zero")));
        EXPECT_EQ(db.Number("SELECT count(*) FROM t"), 3);
    }
}

TEST(Postgresql, ALostDatabaseFailsRequestsUntilItIsBackAndKeepsAllThatWasAcknowledged)
{
    const TestDatabase database;
    const char* password = std::getenv("PGPASSWORD");
    ASSERT_TRUE(password && *password);
    const TestServer server{"", OnPostgresql(fmt::format("{} password={}", database.Connection(), password))};
    TestPlayer player{server, 5};
    const auto admin = Administrator();
    const auto cutOff = [&] {
        admin->Run("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = ?", database.Name());
        while (admin->Number("SELECT count(*) FROM pg_stat_activity WHERE datname = ?", database.Name()) > 0) {
            std::this_thread::sleep_for(10ms);
        }
    };

    // Connections that the database has closed are opened again before they are used.
    cutOff();
    player.SetLevel(6);
    // Also where two statements go in one round trip.
    cutOff();
    EXPECT_EQ(player.Get(API_HIGHSCORES_WORLD_TOP_50).statusCode, StatusCode::SUCCESS);

    admin->RunScript(fmt::format("ALTER DATABASE {} ALLOW_CONNECTIONS false", database.Name()));
    cutOff();
    EXPECT_EQ(player.Post(API_SEND_SYNC_VALUES, {.playerLevel = 7}).statusCode, StatusCode::DATABASE_ERROR);
    EXPECT_EQ(player.Get(API_SERVER_SNAPSHOT).statusCode, StatusCode::DATABASE_ERROR);

    admin->RunScript(fmt::format("ALTER DATABASE {} ALLOW_CONNECTIONS true", database.Name()));
    EXPECT_EQ(player.Post(API_LOGIN).user.value().currentLevel, 6);
    player.SetLevel(8);
    EXPECT_EQ(player.Post(API_LOGIN).user.value().currentLevel, 8);
    EXPECT_GT(server.CountRequests("DATABASE_ERROR"), 0);
    EXPECT_EQ(server.CountRequests(password), 0);
}

} // namespace
} // namespace server_test
