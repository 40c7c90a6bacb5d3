#pragma once

#include "server/storage/Connection.h"

#include <memory>
#include <string>

/// The engine that the server's tests run on: PostgreSQL when TUMBLIX_TEST_ENGINE is "postgresql", else SQLite.
server::Engine EngineUnderTest();

/// A new, empty database of its own on the PostgreSQL server that libpq's PG* variables name, so that tests can run
/// side by side. It is dropped at the end, with any connections that are left. Throws when there is no server.
class TestDatabase {
public:
    TestDatabase();
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    const std::string& Name() const { return name; }
    /// The connection setting that names it; the rest comes from the PG* variables.
    std::string Connection() const { return "dbname=" + name; }
    server::StorageSettings Storage() const;

private:
    std::string name;
};

/// On PostgreSQL, a new database for a test; on SQLite, none.
std::unique_ptr<TestDatabase> DatabaseUnderTest();

/// The settings of a server on this database, which must outlive it, or without one on the SQLite file in its home.
server::StorageSettings StorageOf(const TestDatabase* database);

/// Everything in the database as text, such as a thief would find it: the SQLite file, or PostgreSQL's dump.
std::string StoredData(const server::StorageSettings& storage);
