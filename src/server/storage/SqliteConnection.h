/*
 * A Connection over SQLiteCpp, whose types are only declared here, so that files including this
 * one do not need the library's headers.
 */
#pragma once

#include "server/storage/Connection.h"

namespace SQLite {
class Database;
class Statement;
} // namespace SQLite

namespace server {

/// A connection to one SQLite file.
class SqliteConnection : public Connection {
public:
    SqliteConnection(const std::filesystem::path& file, Mode mode);
    ~SqliteConnection() override;

    Engine Kind() const override { return Engine::Sqlite; }
    void RunScript(const std::string& sql) override;
    Id NextTick() override;
    void Abandon() noexcept override;

protected:
    Statement& Prepare(std::string_view sql) override;

private:
    // Declared before the statements, so that it is destroyed after them: they must be finalized
    // while it is open.
    std::unique_ptr<SQLite::Database> database;
    StatementCache statements;
};

} // namespace server
