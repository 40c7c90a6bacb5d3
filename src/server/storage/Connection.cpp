#include "server/storage/Connection.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <mutex>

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

} // namespace

Query::~Query()
{
    statement.tryReset();
}

bool Query::NextRow()
{
    column = 0;
    return statement.executeStep();
}

void Query::Bind(std::int64_t number)
{
    statement.bind(++parameter, number);
}

void Query::Bind(std::string_view text)
{
    statement.bind(++parameter, std::string{text});
}

void Query::Bind(const Digest& digest)
{
    statement.bind(++parameter, digest.bytes.data(), static_cast<int>(digest.bytes.size()));
}

std::int64_t Query::NextNumber()
{
    return statement.getColumn(column++).getInt64();
}

std::string Query::NextText()
{
    return statement.getColumn(column++).getString();
}

Connection::Connection(const std::filesystem::path& file, Mode mode) : database(Open(file, mode))
{
    // No memory mapping: a reader maps the file anew after every commit, which costs far more than reading it.
    RunScript("PRAGMA cache_size = -65536");
    if (mode == Mode::Write) {
        RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON;"
                  "PRAGMA wal_autocheckpoint = 8000;");
    }
}

Connection::~Connection() = default;

void Connection::RunScript(const std::string& sql)
{
    database->exec(sql);
}

Id Connection::NextTick()
{
    Run("UPDATE ticks SET latest = latest + 1");
    return First<Id>("SELECT latest FROM ticks").value();
}

void Connection::Abandon() noexcept
{
    database->tryExec("ROLLBACK");
}

SQLite::Statement& Connection::Prepare(std::string_view sql)
{
    auto& statement = statements[sql];
    if (!statement) {
        statement = std::make_unique<SQLite::Statement>(*database, std::string{sql});
    }
    return *statement;
}

int Connection::Changes() const
{
    return database->getChanges();
}

Id Connection::LastInsertedId() const
{
    return database->getLastInsertRowid();
}

} // namespace server
