#pragma once

#include "server/storage/Connection.h"

#include <unordered_map>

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
    std::unique_ptr<SQLite::Database> database;
    std::unordered_map<std::string_view, std::unique_ptr<Statement>> statements;
};

} // namespace server
