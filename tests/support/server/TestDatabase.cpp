/*
 * Chooses the storage engine for the tests from the environment and, for PostgreSQL, gives a test
 * a database that lives as long as its `TestDatabase`. SQLite needs no such object, so a null
 * pointer stands for it between `DatabaseUnderTest` and `StorageOf`.
 */
#include "support/server/TestDatabase.h"

#include "server/Files.h"
#include "server/Secrets.h"
#include "server/storage/PostgresConnection.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdio>

namespace {

/// The database that the PG* variables name, to create and drop the others from.
std::unique_ptr<server::Connection> ConnectToServer()
{
    return std::make_unique<server::PostgresConnection>("", server::Connection::Mode::Write);
}

} // namespace

server::Engine EngineUnderTest()
{
    const char* name = std::getenv("TUMBLIX_TEST_ENGINE");
    // Unset and empty both mean SQLite, but an unknown name throws, so that a misspelt one does
    // not quietly test the wrong engine.
    if (!name || !*name) {
        return server::Engine::Sqlite;
    }
    if (const auto engine = server::EngineNamed(name)) {
        return *engine;
    }
    throw std::runtime_error(fmt::format("TUMBLIX_TEST_ENGINE is \"{}\", not \"sqlite\" or \"postgresql\"", name));
}

// The process id and the random part keep apart the databases of parallel runs and those within
// one run. The name has only lower-case letters, digits and underscores, so it can stand unquoted
// in the SQL below.
TestDatabase::TestDatabase() : name(fmt::format("tumblix_test_{}_{}", getpid(), server::RandomHex(6)))
{
    ConnectToServer()->RunScript(fmt::format("CREATE DATABASE {}", name));
}

TestDatabase::~TestDatabase()
{
    // An exception must not leave a destructor, since that would end the whole test program; a
    // failed drop is only printed.
    try {
        ConnectToServer()->RunScript(fmt::format("DROP DATABASE IF EXISTS {} WITH (FORCE)", name));
    } catch (const std::exception& error) {
        fmt::print(stderr, "could not drop the test database {}: {}\n", name, error.what());
    }
}

server::StorageSettings TestDatabase::Storage() const
{
    return {.engine = server::Engine::Postgresql, .connection = Connection()};
}

std::unique_ptr<TestDatabase> DatabaseUnderTest()
{
    return EngineUnderTest() == server::Engine::Postgresql ? std::make_unique<TestDatabase>() : nullptr;
}

server::StorageSettings StorageOf(const TestDatabase* database)
{
    return database ? database->Storage() : server::StorageSettings{};
}

std::string StoredData(const server::StorageSettings& storage)
{
    if (storage.engine == server::Engine::Sqlite) {
        return server::ReadFile(storage.database);
    }
    // The connection setting is a test database's, whose name is plain.
    const std::unique_ptr<FILE, int (*)(FILE*)> dump{
        popen(fmt::format("pg_dump --data-only '{}'", storage.connection).c_str(), "r"), pclose};
    if (!dump) {
        throw std::runtime_error("cannot run pg_dump");
    }
    std::string data;
    char buffer[4096];
    // Appended by length, so zero bytes would be kept too. The loop ends when `fread` answers 0.
    for (std::size_t read = 0; (read = fread(buffer, 1, sizeof buffer, dump.get())) > 0;) {
        data.append(buffer, read);
    }
    return data;
}
