#pragma once

#include "server/storage/Connection.h"
#include "support/server/TestBackend.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

/// The real server, inside this process: on a free loopback port, over TLS, in a temporary home and with the stand-in
/// identity provider on. It runs from construction. Its clock stands still until it is moved.
///
/// Its data is on the engine under test: in the home on SQLite, in a database of its own on PostgreSQL.
class TestServer : public TestBackend {
public:
    /// A Friday noon (UTC) on which all four competitions run by the default schedules.
    static constexpr server::Time START =
        std::chrono::sys_days{std::chrono::year{2025} / 1 / 3} + std::chrono::hours{12};

    /// Takes the text of a settings file, such as "team_chest.target_stars = 6"; docs/backend.md lists the keys.
    explicit TestServer(const std::string& settings = "");
    /// On this storage, which other servers may share. A PostgreSQL database must outlive the server.
    TestServer(const std::string& settings, const server::StorageSettings& storage);
    ~TestServer() override;

    void Stop();
    /// Again, with the same port, certificate and data.
    void Start();
    bool IsRunning() const;

    /// "https://127.0.0.1:<port>", which is the picture host too.
    std::string Url() const;
    int Port() const override;
    std::filesystem::path CaFile() const override;
    const server::Config& Settings() const override;
    std::filesystem::path Home() const;
    /// As the server uses them, with the SQLite file's full path.
    server::StorageSettings Storage() const;
    /// Another connection to the server's database, to look at it or to get in its way.
    std::unique_ptr<server::Connection> ConnectToDatabase() const;

    server::Time Now() const override;
    void SetTime(server::Time time) override;

    /// One line for each request answered so far, such as "2025-01-03T12:00:00Z POST /register 200 SUCCESS 1.2ms".
    std::vector<std::string> LogLines() const;
    /// How many of those lines hold this text.
    int CountRequests(std::string_view text) const;

private:
    struct State;

    void Configure(const std::string& settings, const server::StorageSettings& storage);

    std::unique_ptr<State> state;
};
