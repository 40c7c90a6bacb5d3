/*
 * Runs several server processes on one test database, deals players out to them in turn, and reads
 * their logs from their homes.
 */
#include "support/server/TestNodes.h"

#include "server/Files.h"

#include <fstream>
#include <iterator>

TestNodes::TestNodes(int count, const std::string& settings, int spares)
{
    // The identity setting goes first, because after a table header in `settings` TOML would count
    // it to that table.
    server::WriteFile(home.Path() / "server.toml", "identity.stand_in = true\n" + settings);
    config = server::Config::Load(home.Path());
    // Port and storage are set after loading, so they override whatever the settings text says,
    // and before the nodes start with this configuration.
    config.network.port = 0;
    config.storage = database.Storage();
    nodes.emplace(config, count, TestServer::START, spares);
}

int TestNodes::Port() const
{
    // With three nodes, players get 0, 1, 2 and then 0 again; the counter is atomic, so threads
    // can ask at once.
    return nodes->Port(next++ % nodes->Count());
}

int TestNodes::CountRequests(int node, std::string_view text) const
{
    std::ifstream log{nodes->Home(node) / "server.log"};
    int count = 0;
    for (std::string line; std::getline(log, line);) {
        // A line counts once, however often it holds the text.
        count += line.find(text) != line.npos ? 1 : 0;
    }
    return count;
}

std::string TestNodes::Logs() const
{
    std::string text;
    for (int node = 0; node < nodes->Count(); ++node) {
        std::ifstream log{nodes->Home(node) / "server.log"};
        text += fmt::format("node {}'s log:\n", node);
        text.append(std::istreambuf_iterator<char>{log}, {});
    }
    return text;
}
