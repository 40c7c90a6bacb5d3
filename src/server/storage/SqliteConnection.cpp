#include "server/storage/SqliteConnection.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <chrono>
#include <mutex>
#include <thread>

namespace server {
namespace {

constexpr int BUSY_TIMEOUT_MS = 1000;
constexpr int SAVEPOINT_MEMORY_BYTES = 124 * 1024; // SQLite cannot spill 128 KiB or more in one piece.

void ConfigureSqlite()
{
    // Counting allocations takes one lock that all connections would queue for.
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    // Enough for a request's undo log. A longer one must spill to a file: in memory, SQLite walks all of it after each
    // statement, and settling a large round would take minutes.
    sqlite3_config(SQLITE_CONFIG_STMTJRNL_SPILL, SAVEPOINT_MEMORY_BYTES);
}

std::unique_ptr<SQLite::Database> Open(const std::filesystem::path& file, Connection::Mode mode)
{
    static std::once_flag configured;
    std::call_once(configured, ConfigureSqlite);

    const int access =
        mode == Connection::Mode::Write ? SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE : SQLite::OPEN_READONLY;
    return std::make_unique<SQLite::Database>(file.string(), access | SQLite::OPEN_NOMUTEX, BUSY_TIMEOUT_MS);
}

/// Switching a new file to the write-ahead log takes a lock that SQLite does not wait for, so servers that open one new
/// file together take turns here, as they would for any other lock.
void UseWriteAheadLog(SQLite::Database& database)
{
    using namespace std::chrono_literals;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds{BUSY_TIMEOUT_MS};
    for (;;) {
        try {
            database.exec("PRAGMA journal_mode = WAL");
            return;
        } catch (const SQLite::Exception& error) {
            if (error.getErrorCode() != SQLITE_BUSY || std::chrono::steady_clock::now() > giveUp) {
                throw;
            }
        }
        std::this_thread::sleep_for(5ms);
    }
}

class SqliteStatement : public Statement {
public:
    SqliteStatement(SQLite::Database& database, std::string_view sql)
        : database(database), statement(database, std::string{sql})
    {}

    void BindNumber(std::int64_t number) override { statement.bind(++parameter, number); }
    void BindText(std::string_view text) override { statement.bind(++parameter, std::string{text}); }
    void BindBytes(std::string_view bytes) override
    {
        statement.bind(++parameter, bytes.data(), static_cast<int>(bytes.size()));
    }
    void BindFlag(bool flag) override { statement.bind(++parameter, flag ? 1 : 0); }

    bool Step() override { return statement.executeStep(); }
    std::int64_t Number(int column) override { return statement.getColumn(column).getInt64(); }
    std::string Text(int column) override { return statement.getColumn(column).getString(); }
    int Changes() override { return database.getChanges(); }

    void Reset() noexcept override
    {
        parameter = 0;
        statement.tryReset();
    }

private:
    SQLite::Database& database;
    SQLite::Statement statement;
    int parameter = 0;
};

} // namespace

SqliteConnection::SqliteConnection(const std::filesystem::path& file, Mode mode) : database(Open(file, mode))
{
    // No memory mapping: a reader maps the file anew after every commit, which costs far more than reading it.
    RunScript("PRAGMA cache_size = -65536");
    if (mode == Mode::Write) {
        UseWriteAheadLog(*database);
        RunScript("PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON; PRAGMA wal_autocheckpoint = 8000;");
    }
}

SqliteConnection::~SqliteConnection() = default;

void SqliteConnection::RunScript(const std::string& sql)
{
    database->exec(sql);
}

Id SqliteConnection::NextTick()
{
    Run("UPDATE ticks SET latest = latest + 1");
    return First<Id>("SELECT latest FROM ticks").value();
}

void SqliteConnection::Abandon() noexcept
{
    database->tryExec("ROLLBACK");
}

Statement& SqliteConnection::Prepare(std::string_view sql)
{
    return statements.Find(sql, [&] { return std::make_unique<SqliteStatement>(*database, sql); });
}

} // namespace server
