#include "support/server/TestNodes.h"

#include "server/Files.h"

TestNodes::TestNodes(int count, const std::string& settings)
{
    server::WriteFile(home.Path() / "server.toml", "identity.stand_in = true\n" + settings);
    config = server::Config::Load(home.Path());
    config.network.port = 0;
    nodes.emplace(config, count, TestServer::START);
}

int TestNodes::Port() const
{
    return nodes->Port(next++ % nodes->Count());
}
