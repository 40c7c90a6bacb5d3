/*
 * Puts a haproxy process in front of a list of loopback ports for as long as a Balancer lives. The
 * constructor rewrites the operator's configuration into a temporary folder, hands the addresses
 * over as environment variables that the written server lines refer to, starts the process and
 * returns once its port accepts connections. The destructor stops the process and waits for it.
 * FreePort and Accepts work on loopback alone and share no state with the class, so other code can
 * call them too.
 */
#include "dev/load/Balancer.h"

#include "server/Files.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

namespace {

// With the pause below, haproxy gets about ten seconds to open its port: 500 pauses of 20 ms.
constexpr int START_TRIES = 500;
constexpr auto START_PAUSE = std::chrono::milliseconds{20};

sockaddr_in Loopback(int port)
{
    return {.sin_family = AF_INET,
            .sin_port = htons(static_cast<std::uint16_t>(port)),
            .sin_addr = {htonl(INADDR_LOOPBACK)},
            .sin_zero = {}};
}

/// Written on the balancer's standard error, beside its word on servers going down and up: each failed health check
/// of a server that is up, and each connection that met an error, a retry or a redispatch, so that a failed run shows
/// which connection failed, and how.
constexpr std::pair<std::string_view, std::string_view> LOGGING[] = {
    {"global", "    log stderr format iso local0\n"},
    {"defaults", "    log global\n    option tcplog\n    option dontlog-normal\n"},
};

/// The configuration with a server line for each node, where its own server lines were, and logging.
std::string WithServers(const std::filesystem::path& configuration, std::size_t count)
{
    std::ifstream file{configuration};
    if (!file) {
        throw std::runtime_error("cannot read " + configuration.string());
    }
    std::string text;
    bool listed = false;
    for (std::string line; std::getline(file, line);) {
        // A blank line gives npos, which must be ruled out before `compare`, since that throws for
        // a start past the end of the line.
        const std::size_t start = line.find_first_not_of(' ');
        if (start != line.npos && line.compare(start, 7, "server ") == 0) {
            // The whole list goes where the first server line stood. Later server lines find
            // `listed` set and are dropped, so a file with three of them and a count of two still
            // ends up with node1 and node2.
            for (std::size_t node = 1; !listed && node <= count; ++node) {
                text += fmt::format("    server node{0} \"${{TUMBLIX_NODE_{0}}}\"\n", node);
            }
            listed = true;
        } else {
            text += line + '\n';
            // A section's header must equal the name exactly, without indentation, for the logging
            // lines to follow it.
            for (const auto& [section, lines] : LOGGING) {
                text += line == section ? lines : "";
            }
        }
    }
    if (!listed) {
        throw std::runtime_error(configuration.string() + " has no server line");
    }
    return text;
}

} // namespace

Balancer::Balancer(const std::filesystem::path& configuration, std::span<const int> ports) : port(FreePort())
{
    const std::filesystem::path written = folder.Path() / "haproxy.cfg";
    server::WriteFile(written, WithServers(configuration, ports.size()));
    std::vector<std::string> settings{fmt::format("TUMBLIX_LISTEN=127.0.0.1:{}", port)};
    for (std::size_t node = 0; node < ports.size(); ++node) {
        settings.push_back(fmt::format("TUMBLIX_NODE_{}=127.0.0.1:{}", node + 1, ports[node]));
    }
    // These pointers lead into the strings of `settings`, which must therefore be complete before
    // the first is taken and must outlive the spawn.
    std::vector<char*> environment;
    for (std::string& setting : settings) {
        environment.push_back(setting.data());
    }
    for (char** inherited = environ; *inherited != nullptr; ++inherited) {
        environment.push_back(*inherited);
    }
    environment.push_back(nullptr);
    const std::string file = written.string();
    // `-db` keeps haproxy in the foreground as a single process, so that `id` stays the process to
    // signal and wait for.
    const char* arguments[] = {"haproxy", "-db", "-f", file.c_str(), nullptr};
    // posix_spawnp searches PATH and returns the error number itself, with 0 for success.
    if (posix_spawnp(&id, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environment.data()) != 0) {
        throw std::runtime_error("cannot run haproxy: install it, as scripts/packages.txt says");
    }
    for (int tries = 0; !Accepts(port); ++tries, std::this_thread::sleep_for(START_PAUSE)) {
        // waitpid with WNOHANG answers 0 while the child runs, so anything else ends the wait
        // early. The destructor does not run when a constructor throws, hence the kill and the
        // wait here.
        if (tries == START_TRIES || waitpid(id, nullptr, WNOHANG) != 0) {
            kill(id, SIGKILL);
            waitpid(id, nullptr, 0);
            throw std::runtime_error("haproxy did not start");
        }
    }
}

Balancer::~Balancer()
{
    // The wait leaves no zombie behind and keeps the folder with the configuration in place until
    // haproxy has ended, because members are destroyed after this body.
    kill(id, SIGTERM);
    waitpid(id, nullptr, 0);
}

int FreePort()
{
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the kernel choose. getsockname then reads the choice back, and closing the probe
    // frees the port for the caller to bind.
    sockaddr_in address = Loopback(0);
    socklen_t length = sizeof address;
    bind(probe, reinterpret_cast<sockaddr*>(&address), length);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
}

bool Accepts(int port)
{
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = Loopback(port);
    const bool connected = connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(probe);
    return connected;
}
