#pragma once

#include "server/config/Config.h"

#include <sys/types.h>

#include <atomic>

/// Several servers on one database, each in a process forked from this one, so that they share nothing but the
/// database and a clock that this process moves. Each has a home of its own inside the settings' home, and all show
/// the certificate made there, as servers behind one load balancer do.
class ServerNodes {
public:
    /// Fork before this process starts a thread: a child would inherit the threads' locks but not the threads. Throws
    /// with a node's own message when it cannot start. Each spare is a child forked now that waits to stand in for a
    /// killed node, since this process may have threads by then.
    ServerNodes(const server::Config& config, int count, server::Time now, int spares = 0);
    /// Stops each node that still runs as SIGTERM does.
    ~ServerNodes();
    ServerNodes(const ServerNodes&) = delete;
    ServerNodes& operator=(const ServerNodes&) = delete;

    int Count() const { return static_cast<int>(nodes.size()); }
    int Port(int node) const { return nodes.at(static_cast<std::size_t>(node)).port; }
    const std::filesystem::path& CertificateFile() const { return certificate; }
    std::filesystem::path Home(int node) const;

    server::Time Now() const;
    void SetTime(server::Time time);

    /// As `kill -9` does: the node gets no chance to finish anything.
    void Kill(int node);
    /// Starts a killed node again, on its port and in its home, in a spare. Throws when none is left or it cannot
    /// start.
    void Restart(int node);

private:
    struct Node {
        pid_t id = 0;
        int port = 0;
    };
    struct Spare {
        pid_t id = 0;
        int orders = -1; ///< Where this process writes which node it is to be.
        int reports = -1;
    };

    void Stop(Node& node, int signal);
    /// Its end of the orders closed, it ends without serving.
    static void Stop(Spare& spare);

    std::filesystem::path home;
    std::filesystem::path certificate;
    /// In memory that the children share, as seconds since the epoch.
    std::atomic<std::int64_t>* clock = nullptr;
    std::vector<Node> nodes;
    std::vector<Spare> spares;
};
