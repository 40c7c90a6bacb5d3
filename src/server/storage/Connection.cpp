#include "server/storage/Connection.h"

#include "server/storage/PostgresConnection.h"
#include "server/storage/SqliteConnection.h"

namespace server {

std::optional<Engine> EngineNamed(std::string_view name)
{
    return name == "sqlite"       ? std::optional{Engine::Sqlite}
           : name == "postgresql" ? std::optional{Engine::Postgresql}
                                  : std::nullopt;
}

std::unique_ptr<Connection> Connect(const StorageSettings& settings, Connection::Mode mode)
{
    if (settings.engine == Engine::Postgresql) {
        return std::make_unique<PostgresConnection>(settings.connection, mode);
    }
    return std::make_unique<SqliteConnection>(settings.database, mode);
}

} // namespace server
