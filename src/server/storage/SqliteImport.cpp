/*
 * Copies the rows of a SQLite file into an empty PostgreSQL database, through COPY and in one
 * transaction. The target is migrated first, and its catalogue then decides which tables and
 * columns are read and in what order. Versions and tables are checked before the transaction
 * begins, and emptiness within it before the first row is sent. After the rows come the triggers
 * and sequences, so that the target can go on numbering where the source stopped. An error on the
 * way is thrown to the caller after a rollback.
 */
#include "server/storage/SqliteImport.h"

#include "server/storage/Migrations.h"
#include "server/storage/PostgresConnection.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <libpq-fe.h>

#include <map>
#include <set>

namespace server {
namespace {

// A chunk is sent once it reaches this size, so it can exceed it by part of a row.
constexpr std::size_t COPY_CHUNK_BYTES = 1 << 20;

struct Column {
    std::string name;
    std::string type;      ///< PostgreSQL's name for it.
    bool numbered = false; ///< By a sequence of its own, which must go on after the copied rows.

    auto Columns() { return std::tie(name, type, numbered); }
};

// The columns stand in the target's order, and CopyTable finds each value's type by its position
// here.
struct Table {
    std::string name;
    std::vector<Column> columns;
};

// A foreign key from one table to another: the rows of `to` must be there before those of `from`.
struct Reference {
    std::string from;
    std::string to;

    auto Columns() { return std::tie(from, to); }
};

/// The target's tables, each after those that it refers to, so that every row finds the rows it names.
std::vector<Table> TablesOf(PostgresConnection& target)
{
    auto names = target.All<std::string>("SELECT table_name::text FROM information_schema.tables "
                                         "WHERE table_schema = current_schema() AND table_type = 'BASE TABLE' "
                                         "AND table_name <> 'schema_version' ORDER BY table_name");
    // A table that refers to itself is left out by the last condition. It would otherwise wait for
    // itself below and be taken for a circle.
    const auto references = target.All<Reference>(
        "SELECT DISTINCT source.relname::text, referred.relname::text FROM pg_constraint "
        "JOIN pg_class source ON source.oid = conrelid JOIN pg_class referred ON referred.oid = confrelid "
        "WHERE contype = 'f' AND source.relnamespace = current_schema()::regnamespace AND conrelid <> confrelid");
    std::vector<Table> ordered;
    std::set<std::string> placed;
    while (!names.empty()) {
        // Takes the first name whose referred tables are all placed. If a refers to b, the first
        // pass skips a and places b, and the second places a.
        const auto ready = std::ranges::find_if(names, [&](const std::string& name) {
            return std::ranges::none_of(references, [&](const Reference& reference) {
                return reference.from == name && !placed.contains(reference.to);
            });
        });
        if (ready == names.end()) {
            throw std::runtime_error("the target's tables refer to each other in a circle");
        }
        ordered.push_back(
            {*ready, target.All<Column>("SELECT column_name::text, data_type::text, "
                                        "is_identity = 'YES' FROM information_schema.columns WHERE table_schema = "
                                        "current_schema() AND table_name = ? ORDER BY ordinal_position",
                                        *ready)});
        // Comes before the erase, which invalidates the iterator.
        placed.insert(*ready);
        names.erase(ready);
    }
    return ordered;
}

/// One value as COPY's text format writes it.
void AppendValue(std::string& line, const SQLite::Column& value, const std::string& type)
{
    // Must come before the types, since a column of any type can hold null. COPY reads a bare \N
    // as null, while a text of those two characters gets its backslash doubled below.
    if (value.isNull()) {
        line += "\\N";
        return;
    }
    if (type == "bytea") {
        static constexpr char DIGITS[] = "0123456789abcdef";
        const auto* bytes = static_cast<const unsigned char*>(value.getBlob());
        // Writes two backslashes and an x. COPY takes one backslash away, and bytea reads the
        // remaining \x as the start of hex digits. The byte 0xAF then becomes "af".
        line += "\\\\x";
        for (int index = 0; index < value.getBytes(); ++index) {
            line += DIGITS[bytes[index] >> 4];
            line += DIGITS[bytes[index] & 15];
        }
    } else if (type == "boolean") {
        // SQLite keeps flags as numbers, which COPY would not accept for a boolean column.
        line += value.getInt64() != 0 ? 't' : 'f';
    } else if (value.isInteger()) {
        line += std::to_string(value.getInt64());
    } else {
        // Tabs and newlines separate values and rows in this format, so those within a text must
        // be escaped, as must the backslash itself. Values that are neither null nor integers,
        // such as fractions, also come here in their text form.
        for (const char character : value.getString()) {
            switch (character) {
            case '\\': line += "\\\\"; break;
            case '\t': line += "\\t"; break;
            case '\n': line += "\\n"; break;
            case '\r': line += "\\r"; break;
            default: line += character;
            }
        }
    }
}

// Empties the chunk after sending it, so that the caller can go on filling the same string.
void Send(pg_conn* connection, std::string& chunk)
{
    if (PQputCopyData(connection, chunk.data(), static_cast<int>(chunk.size())) != 1) {
        throw std::runtime_error(fmt::format("the copy failed: {}", PQerrorMessage(connection)));
    }
    chunk.clear();
}

/// Answers how many rows it sent.
std::int64_t CopyTable(SQLite::Database& source, PostgresConnection& target, const Table& table)
{
    std::vector<std::string> names;
    for (const Column& column : table.columns) {
        // Quoted, so that PostgreSQL neither folds the case of a name nor reads it as a keyword.
        // The same list serves the SELECT and the COPY, which keeps the values in step even where
        // the file has its columns in another order.
        names.push_back('"' + column.name + '"');
    }
    const std::string list = fmt::format("{}", fmt::join(names, ", "));
    SQLite::Statement rows{source, fmt::format("SELECT {} FROM \"{}\"", list, table.name)};
    pg_conn* connection = target.Handle();
    PGresult* started = PQexec(connection, fmt::format("COPY \"{}\" ({}) FROM STDIN", table.name, list).c_str());
    if (PQresultStatus(started) != PGRES_COPY_IN) {
        target.Check(started, "starting the copy");
        // Reached when Check accepts the result although no copy has begun; sending rows then
        // would be wrong.
        throw std::runtime_error("PostgreSQL did not start the copy");
    }
    PQclear(started);
    std::int64_t count = 0;
    std::string chunk;
    for (; rows.executeStep(); ++count) {
        for (int index = 0; index < rows.getColumnCount(); ++index) {
            if (index > 0) {
                chunk += '\t';
            }
            AppendValue(chunk, rows.getColumn(index), table.columns[static_cast<std::size_t>(index)].type);
        }
        chunk += '\n';
        if (chunk.size() >= COPY_CHUNK_BYTES) {
            Send(connection, chunk);
        }
    }
    // The rest, which is empty when the last row filled a chunk or the table has no rows.
    Send(connection, chunk);
    // The null says that the copy ends well; a message here would make the server reject it.
    if (PQputCopyEnd(connection, nullptr) != 1) {
        throw std::runtime_error(fmt::format("the copy failed: {}", PQerrorMessage(connection)));
    }
    // The server's verdict on the rows arrives only now, so a value it refuses or a broken foreign
    // key shows up here.
    target.Check(PQgetResult(connection), fmt::format("copying {}", table.name));
    // libpq takes no new command until the results have been read to the closing null.
    while (PGresult* rest = PQgetResult(connection)) {
        PQclear(rest);
    }
    return count;
}

std::int64_t Count(SQLite::Database& source, const std::string& table)
{
    return source.execAndGet(fmt::format("SELECT count(*) FROM \"{}\"", table)).getInt64();
}

/// Every database that this server has used has run its first step, so one at version 0 (an empty file as well) was
/// never one of its own.
void CheckVersion(SQLite::Database& source, const std::filesystem::path& file, std::int64_t targetVersion)
{
    const auto notOurs = [&](std::string_view reason) {
        return std::runtime_error(fmt::format("{} is not a database of this server{}", file.string(), reason));
    };
    std::int64_t version = 0;
    try {
        // SQLite opens a file without reading it, so one that is no database is first noticed
        // here.
        version = source.execAndGet("PRAGMA user_version").getInt64();
    } catch (const SQLite::Exception& error) {
        throw notOurs(fmt::format(": {}", error.what()));
    }
    if (version == 0) {
        throw notOurs("");
    }
    if (version > targetVersion) {
        throw std::runtime_error(fmt::format("{} has version {}, and this server writes version {}: a newer server "
                                             "wrote it",
                                             file.string(), version, targetVersion));
    }
    if (version < targetVersion) {
        throw std::runtime_error(fmt::format("{} has version {}, and this server writes version {}: upgrade it by "
                                             "starting this server on it once",
                                             file.string(), version, targetVersion));
    }
}

/// The source's tables that the target lacks. SQLite's own are left aside, and so are the ticks, which the target keeps
/// in a sequence.
std::vector<std::string> TablesLeftOut(SQLite::Database& source, const std::vector<Table>& tables)
{
    std::vector<std::string> leftOut;
    // An underscore in LIKE matches any character. The escape makes it literal, so that a table
    // named "sqlites" would still be listed.
    SQLite::Statement names{source, "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite~_%' "
                                    "ESCAPE '~' AND name <> 'ticks' ORDER BY name"};
    while (names.executeStep()) {
        const std::string name = names.getColumn(0).getString();
        if (std::ranges::none_of(tables, [&](const Table& table) { return table.name == name; })) {
            leftOut.push_back(name);
        }
    }
    return leftOut;
}

} // namespace

std::vector<std::string> ImportSqlite(const std::filesystem::path& file, const StorageSettings& target,
                                      const Log& report)
{
    if (!exists(file)) {
        throw std::runtime_error(fmt::format("there is no database at {}", file.string()));
    }
    SQLite::Database source{file.string(), SQLite::OPEN_READONLY};
    PostgresConnection copy{target.connection, Connection::Mode::Write};
    // Gives the target its tables and version, which the checks below rely on. It runs ahead of
    // the transaction, so the rollback further down does not cover it.
    Migrate(copy);

    CheckVersion(source, file, copy.Number("SELECT max(version) FROM schema_version"));
    const std::vector<Table> tables = TablesOf(copy);
    for (const Table& table : tables) {
        if (!source.tableExists(table.name)) {
            throw std::runtime_error(fmt::format("{} has no table {}", file.string(), table.name));
        }
    }
    // Gathered now but reported only after the commit, since a table left out does not stop the
    // import.
    const std::vector<std::string> leftOut = TablesLeftOut(source, tables);

    copy.RunScript("BEGIN ISOLATION LEVEL SERIALIZABLE");
    try {
        for (const Table& table : tables) {
            // An empty database can be locked whole: nothing else can want it yet.
            copy.RunScript(fmt::format("LOCK TABLE \"{}\" IN EXCLUSIVE MODE", table.name));
            // The inner LIMIT stops at the first row, so the count is 0 or 1 however large the
            // table is.
            if (copy.Number(fmt::format("SELECT count(*) FROM (SELECT 1 FROM \"{}\" LIMIT 1) AS first", table.name)) !=
                0) {
                throw std::runtime_error(fmt::format("the target already holds data, in {}: import only into an "
                                                     "empty database",
                                                     table.name));
            }
        }
        // The triggers keep totals, which the copy brings along as they are.
        for (const Table& table : tables) {
            // USER spares the triggers behind foreign keys, which still check the copied rows;
            // hence the order from TablesOf. The switch is part of the transaction, so a rollback
            // undoes it too.
            copy.RunScript(fmt::format("ALTER TABLE \"{}\" DISABLE TRIGGER USER", table.name));
        }
        for (const Table& table : tables) {
            const std::int64_t copied = CopyTable(source, copy, table);
            const std::int64_t there =
                copy.First<std::int64_t>(fmt::format("SELECT count(*) FROM \"{}\"", table.name)).value();
            const std::int64_t here = Count(source, table.name);
            // Compares the rows sent, those the target now holds and those in the file. One
            // difference gives up the whole import, not just this table.
            if (copied != here || there != here) {
                throw std::runtime_error(
                    fmt::format("{} has {} rows in {}, but the target got {}", table.name, here, file.string(), there));
            }
            report(fmt::format("{:<16}{:>12} rows", table.name, there));
        }
        for (const Table& table : tables) {
            copy.RunScript(fmt::format("ALTER TABLE \"{}\" ENABLE TRIGGER USER", table.name));
            for (const Column& column : table.columns) {
                if (column.numbered) {
                    // With false, the next number is the very one given: after a highest id of 41
                    // it is 42, and in an empty table 1. The table's name is quoted within the
                    // string because the function parses it as an identifier, while it takes the
                    // column's name literally.
                    copy.RunScript(fmt::format("SELECT setval(pg_get_serial_sequence('\"{0}\"', '{1}'), "
                                               "coalesce(max(\"{1}\"), 0) + 1, false) FROM \"{0}\"",
                                               table.name, column.name));
                }
            }
        }
        const std::int64_t tick = source.execAndGet("SELECT latest FROM ticks").getInt64();
        // With true, the value counts as used, so a latest tick of 500 is followed by 501. A
        // sequence starts from 1 by default and refuses 0, hence the lower bound.
        copy.RunScript(fmt::format("SELECT setval('ticks', {}, true)", std::max<std::int64_t>(tick, 1)));
        copy.RunScript("COMMIT");
    } catch (...) {
        copy.Abandon();
        throw;
    }
    for (const std::string& name : leftOut) {
        report(fmt::format("{:<16} left out: this server keeps no such table", name));
    }
    return leftOut;
}

} // namespace server
