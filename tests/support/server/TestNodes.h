#pragma once

#include "dev/load/Nodes.h"
#include "platform/headless/TemporaryFolder.h"
#include "support/server/TestBackend.h"
#include "support/server/TestDatabase.h"
#include "support/server/TestServer.h"

#include <atomic>
#include <optional>

/// Several real server processes on one new PostgreSQL database, with the stand-in identity provider on, as a
/// `TestServer` has. Each player connects to the next node in turn, so the requests of any crowd are spread over all.
class TestNodes : public TestBackend {
public:
    /// Takes the text of a settings file, as `TestServer` does. Start it before any thread, with a spare for each node
    /// to be started again.
    explicit TestNodes(int count, const std::string& settings = "", int spares = 0);

    int Port() const override;
    int PortOf(int node) const { return nodes->Port(node); }
    /// How many of the node's log lines hold this text.
    int CountRequests(int node, std::string_view text) const;
    /// What every node has written to its log, each under its number.
    std::string Logs() const;
    std::filesystem::path CaFile() const override { return nodes->CertificateFile(); }
    const server::Config& Settings() const override { return config; }
    server::Time Now() const override { return nodes->Now(); }
    void SetTime(server::Time time) override { nodes->SetTime(time); }

    /// As `kill -9` does.
    void Kill(int node) { nodes->Kill(node); }
    /// On the port that it had.
    void Restart(int node) { nodes->Restart(node); }

    const TestDatabase& Database() const { return database; }

private:
    TestDatabase database;
    platform::TemporaryFolder home;
    server::Config config;
    std::optional<ServerNodes> nodes;
    mutable std::atomic<int> next = 0;
};
