#pragma once

#include "support/server/TestBackend.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

/// The real server, inside this process: on a free loopback port, over TLS, in a temporary home and with the stand-in
/// identity provider on. It runs from construction. Its clock stands still until it is moved.
class TestServer : public TestBackend {
public:
    /// A Friday noon (UTC) on which all four competitions run by the default schedules.
    static constexpr server::Time START =
        std::chrono::sys_days{std::chrono::year{2025} / 1 / 3} + std::chrono::hours{12};

    /// Takes the text of a settings file, such as "team_chest.target_stars = 6"; docs/backend.md lists the keys.
    explicit TestServer(const std::string& settings = "");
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

    server::Time Now() const override;
    void SetTime(server::Time time) override;

    /// One line for each request answered so far, such as "2025-01-03T12:00:00Z POST /register 200 SUCCESS 1.2ms".
    std::vector<std::string> LogLines() const;
    /// How many of those lines hold this text.
    int CountRequests(std::string_view text) const;

private:
    struct State;
    std::unique_ptr<State> state;
};
