/*
 * Runs several backend servers as forked child processes and controls them through pipes, signals
 * and a clock in shared memory. A child writes its port, or "!" and a message, into its pipe and
 * closes it, which ReadReport takes as the end of the report. Spares are forked along with the
 * nodes but block on a second pipe until Restart sends them a node number and a port. A process id
 * of 0 marks a node that does not run, and Stop, Kill and Restart all rely on it.
 */
#include "dev/load/Nodes.h"

#include "server/Server.h"
#include "server/net/Certificate.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace {

constexpr int START_TIMEOUT_MS = 120'000;

std::filesystem::path NodeHome(const std::filesystem::path& home, int node)
{
    return home / fmt::format("node-{}", node);
}

/// Logs to a file as a real server does, so that a benchmark counts what that costs.
server::Log FileLog(const std::filesystem::path& path)
{
    // A shared_ptr calls its deleter even for a null pointer, hence the test before fclose. The
    // returned function holds the file, which closes when the last copy of that function is gone.
    const std::shared_ptr<std::FILE> file{std::fopen(path.c_str(), "w"), [](std::FILE* open) { open&& fclose(open); }};
    if (!file) {
        throw std::runtime_error("cannot write " + path.string());
    }
    return [file](std::string_view line) { server::WriteLine(file.get(), line); };
}

// Loops because write may take only part of the message. A failure is dropped silently: the reader
// then sees a short or empty report.
void Report(int pipe, std::string_view message)
{
    for (std::size_t sent = 0; sent < message.size();) {
        const ssize_t written = write(pipe, message.data() + sent, message.size() - sent);
        if (written <= 0) {
            return;
        }
        sent += static_cast<std::size_t>(written);
    }
}

/// The whole life of a child: it serves until SIGTERM, and dies with its parent.
[[noreturn]] void RunNode(const server::Config& config, const std::atomic<std::int64_t>* clock, int pipe)
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTERM);
    // Blocked before the server is built, so that threads it starts inherit the mask and SIGTERM
    // cannot end the process through one of them. A SIGTERM that comes during the start stays
    // pending until sigwait takes it.
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);
    int status = EXIT_SUCCESS;
    try {
        create_directories(config.home);
        const server::Server backend{config, [clock] { return server::Time{server::Duration{clock->load()}}; },
                                     FileLog(config.home / "server.log")};
        Report(pipe, std::to_string(backend.Port()));
        // The parent reads until the end of the pipe, so without this it would wait until its
        // timeout although the port was sent.
        close(pipe);
        int received = 0;
        sigwait(&stop, &received);
    } catch (const std::exception& error) {
        Report(pipe, std::string{"!"} + error.what());
        status = EXIT_FAILURE;
    }
    // The server was already destroyed on leaving the try block. _exit then skips the exit
    // handlers and the buffered output copied from the parent, which would otherwise run or be
    // printed twice.
    _exit(status);
}

/// A spare's life: it waits for the node and port it is to serve, and ends when told nothing.
[[noreturn]] void RunSpare(server::Config config, const std::atomic<std::int64_t>* clock,
                           const std::filesystem::path& home, int orders, int pipe)
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    int order[2] = {};
    // The order is two ints, the node and then the port, and a read may bring only part of them.
    // The end of the pipe before they are complete means that no order will come.
    for (std::size_t taken = 0; taken < sizeof order;) {
        const ssize_t count = read(orders, reinterpret_cast<char*>(order) + taken, sizeof order - taken);
        if (count <= 0) {
            _exit(EXIT_SUCCESS);
        }
        taken += static_cast<std::size_t>(count);
    }
    config.home = NodeHome(home, order[0]);
    config.network.port = order[1];
    RunNode(config, clock, pipe);
}

/// What the child wrote before it closed its end: its port, or "!" and why it failed.
std::string ReadReport(int pipe)
{
    std::string report;
    for (char buffer[512];;) {
        pollfd ready{pipe, POLLIN, 0};
        // The timeout starts anew with each piece read. The messages made here begin with "!" as a
        // child's do, so callers test for one sign only.
        if (poll(&ready, 1, START_TIMEOUT_MS) <= 0) {
            return "!it did not answer";
        }
        const ssize_t count = read(pipe, buffer, sizeof buffer);
        if (count <= 0) {
            return report.empty() ? "!it ended without a word" : report;
        }
        report.append(buffer, static_cast<std::size_t>(count));
    }
}

} // namespace

ServerNodes::ServerNodes(const server::Config& config, int count, server::Time now, int spareCount) : home(config.home)
{
    // Mapped before the first fork, so that every child inherits the same memory and sees what
    // SetTime stores.
    void* shared = mmap(nullptr, sizeof(*clock), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) {
        throw std::runtime_error("cannot share the clock");
    }
    clock = new (shared) std::atomic<std::int64_t>{now.time_since_epoch().count()};

    const server::CertificateFiles shown = server::ProvideCertificate(config);
    certificate = shown.certificate;
    server::Config each = config;
    each.network.certificate = shown.certificate;
    each.network.privateKey = shown.privateKey;
    // The path is settled from the common home before each.home changes. Resolved later, it could
    // lead every node to a database in its own folder.
    each.storage = config.StorageInHome();
    each.storage.database = absolute(each.storage.database);

    std::vector<int> reports;
    for (int index = 0; index < count; ++index) {
        each.home = Home(index);
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) {
            throw std::runtime_error("cannot make a pipe");
        }
        const pid_t id = fork();
        if (id == 0) {
            close(ends[0]);
            RunNode(each, clock, ends[1]);
        }
        // The child must hold the only write end, or ReadReport would never see the report end.
        // Closing it before the next fork also keeps it out of later children.
        close(ends[1]);
        if (id < 0) {
            close(ends[0]);
            throw std::runtime_error("cannot fork");
        }
        nodes.push_back({id, 0});
        reports.push_back(ends[0]);
    }

    for (int index = 0; index < spareCount; ++index) {
        int orders[2];
        int ends[2];
        if (pipe2(orders, O_CLOEXEC) != 0 || pipe2(ends, O_CLOEXEC) != 0) {
            throw std::runtime_error("cannot make a pipe");
        }
        const pid_t id = fork();
        if (id == 0) {
            // An earlier spare ends when its orders end, which a copy of their end held here would prevent.
            for (const Spare& earlier : spares) {
                close(earlier.orders);
                close(earlier.reports);
            }
            close(orders[1]);
            close(ends[0]);
            RunSpare(each, clock, home, orders[0], ends[1]);
        }
        close(orders[0]);
        close(ends[1]);
        spares.push_back({id, orders[1], ends[0]});
        if (id < 0) {
            throw std::runtime_error("cannot fork");
        }
    }

    std::string failure;
    // Read only after all the forks, so the nodes start side by side. Every report is read even
    // after a failure, and with several failures the last message is the one thrown.
    for (std::size_t index = 0; index < nodes.size(); ++index) {
        const std::string report = ReadReport(reports[index]);
        close(reports[index]);
        if (report.starts_with('!')) {
            failure = fmt::format("node {} did not start: {}", index, report.substr(1));
        } else {
            nodes[index].port = std::stoi(report);
        }
    }
    // The destructor does not run when a constructor throws, so the children and the mapping are
    // released here.
    if (!failure.empty()) {
        for (Node& node : nodes) {
            Stop(node, SIGKILL);
        }
        for (Spare& spare : spares) {
            Stop(spare);
        }
        munmap(clock, sizeof(*clock));
        throw std::runtime_error(failure);
    }
}

ServerNodes::~ServerNodes()
{
    for (Node& node : nodes) {
        // A killed node has id 0, and kill with 0 would signal this process's whole group.
        if (node.id != 0) {
            kill(node.id, SIGTERM);
        }
    }
    // All were signalled first so that they shut down together. The second SIGTERM does no harm:
    // it stays blocked in the child, and an ended child keeps its id until waitpid.
    for (Node& node : nodes) {
        Stop(node, SIGTERM);
    }
    for (Spare& spare : spares) {
        Stop(spare);
    }
    munmap(clock, sizeof(*clock));
}

std::filesystem::path ServerNodes::Home(int node) const
{
    return NodeHome(home, node);
}

server::Time ServerNodes::Now() const
{
    return server::Time{server::Duration{clock->load()}};
}

void ServerNodes::SetTime(server::Time time)
{
    clock->store(time.time_since_epoch().count());
}

void ServerNodes::Kill(int node)
{
    Stop(nodes.at(static_cast<std::size_t>(node)), SIGKILL);
}

void ServerNodes::Restart(int node)
{
    Node& killed = nodes.at(static_cast<std::size_t>(node));
    if (killed.id != 0) {
        throw std::runtime_error(fmt::format("node {} still runs", node));
    }
    if (spares.empty()) {
        throw std::runtime_error("no spare is left to start a node again");
    }
    Spare spare = spares.back();
    spares.pop_back();
    const int order[2] = {node, killed.port};
    Report(spare.orders, {reinterpret_cast<const char*>(order), sizeof order});
    close(spare.orders);
    const std::string report = ReadReport(spare.reports);
    close(spare.reports);
    // Set before the report is checked, so that Stop can end and reap a spare that failed. The id
    // is then 0 again, and another Restart may try the next spare.
    killed.id = spare.id;
    if (report.starts_with('!')) {
        Stop(killed, SIGKILL);
        throw std::runtime_error(fmt::format("node {} did not start again: {}", node, report.substr(1)));
    }
}

void ServerNodes::Stop(Spare& spare)
{
    // Closing the orders is what ends a waiting spare, so it must come before waitpid, which would
    // otherwise block forever.
    close(std::exchange(spare.orders, -1));
    close(std::exchange(spare.reports, -1));
    // The test keeps out -1, with which waitpid would wait for any child.
    if (const pid_t running = std::exchange(spare.id, 0); running > 0) {
        waitpid(running, nullptr, 0);
    }
}

void ServerNodes::Stop(Node& node, int signal)
{
    // Clearing the id first makes a second Stop do nothing. Waiting reaps the child, so on return
    // the process is really gone.
    if (const pid_t running = std::exchange(node.id, 0)) {
        kill(running, signal);
        waitpid(running, nullptr, 0);
    }
}
