#pragma once

#include "platform/headless/TemporaryFolder.h"

#include <sys/types.h>

#include <filesystem>
#include <span>

/// Debian's haproxy on loopback in front of servers on loopback, with an operator's configuration: its `server`
/// lines are replaced by one for each port given, so that the same file serves any number of them.
class Balancer {
public:
    Balancer(const std::filesystem::path& configuration, std::span<const int> ports);
    ~Balancer();
    Balancer(const Balancer&) = delete;
    Balancer& operator=(const Balancer&) = delete;

    int Port() const { return port; }

private:
    platform::TemporaryFolder folder;
    int port = 0;
    pid_t id = 0;
};

/// A port on loopback that nothing listens on now.
int FreePort();
/// Whether something accepts connections on this port of loopback.
bool Accepts(int port);
