#include "server/Server.h"

namespace server {
namespace {

std::string OriginOf(const Config::Network& network, int port)
{
    // "localhost" may mean another loopback address than the one that we listen on.
    const bool onLoopback = network.address == "127.0.0.1" || network.address == "::1";
    const std::string& host = onLoopback && network.hostName == "localhost" ? network.address : network.hostName;
    const bool ipv6 = host.find(':') != host.npos;
    return fmt::format("https://{}:{}", ipv6 ? '[' + host + ']' : host, port);
}

} // namespace

Server::Server(const Config& config, Clock clock, Log log)
    : lock(config.home), certificate(ProvideCertificate(config)), dispatcher(config, std::move(clock), std::move(log)),
      listener(config.network, certificate, std::bind_front(&Dispatcher::Handle, &dispatcher)),
      url(OriginOf(config.network, Port())), urlFile(config.home / "server.url")
{
    try {
        WriteFile(urlFile, url + '\n');
    } catch (...) {
        dispatcher.Stop();
        throw;
    }
}

Server::~Server()
{
    std::error_code ignored;
    remove(urlFile, ignored);
    // The requests under way need the listener for their replies.
    dispatcher.Stop();
}

} // namespace server
