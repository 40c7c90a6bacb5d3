#include "dev/load/Load.h"

#include "dev/load/Failover.h"
#include "dev/load/Nodes.h"
#include "dev/load/Scenarios.h"
#include "platform/headless/TemporaryFolder.h"

#include <poll.h>

#include <future>

namespace {

using Stopwatch = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int CLIENT_THREADS = 2;
constexpr int LONGEST_SILENCE_MS = 30'000;

struct Figures {
    double requestsPerSecond = 0;
    double p99Milliseconds = 0;
};

void RequireSuccess(const HttpsClient::Reply& reply)
{
    if (!reply.body.starts_with(R"({"statusCode":{"value":0,)")) {
        throw std::runtime_error(fmt::format("a request got HTTP {}: {}", reply.status, reply.body));
    }
}

/// One thread's share of the connections. Each sends its next request as soon as the last is answered.
class Crowd {
public:
    /// Its connections take the nodes in turn, from the first one given.
    Crowd(const ServerNodes& nodes, int firstNode, const Population& players, int size, unsigned seed)
        : players(players), random(seed), sentAt(size)
    {
        for (int count = 0; count < size; ++count) {
            HttpsClient& client =
                clients.emplace_back(nodes.Port((firstNode + count) % nodes.Count()), nodes.CertificateFile());
            client.Exchange({Backend::Verb::GET, "/health"});
            sockets.push_back({client.Socket(), POLLIN});
        }
    }

    /// Answers how long each request took.
    std::vector<Milliseconds> Run(const Scenario& scenario, Stopwatch::time_point end)
    {
        std::vector<Milliseconds> latencies;
        for (std::size_t index = 0; index < clients.size(); ++index) {
            Send(index, scenario);
        }
        for (std::size_t waiting = clients.size(); waiting > 0;) {
            for (const std::size_t index : WaitForReplies()) {
                RequireSuccess(clients[index].Receive());
                latencies.push_back(Stopwatch::now() - sentAt[index]);
                if (Stopwatch::now() < end) {
                    Send(index, scenario);
                } else {
                    --waiting;
                }
            }
        }
        return latencies;
    }

private:
    void Send(std::size_t index, const Scenario& scenario)
    {
        const auto request = scenario.nextRequest(players, random);
        sentAt[index] = Stopwatch::now();
        clients[index].Send(request);
    }

    std::vector<std::size_t> WaitForReplies()
    {
        if (poll(sockets.data(), sockets.size(), LONGEST_SILENCE_MS) <= 0) {
            throw std::runtime_error("the server stopped answering");
        }
        std::vector<std::size_t> ready;
        for (std::size_t index = 0; index < sockets.size(); ++index) {
            if (sockets[index].revents != 0) {
                ready.push_back(index);
            }
        }
        return ready;
    }

    const Population& players;
    std::mt19937 random;
    std::vector<HttpsClient> clients;
    std::vector<pollfd> sockets;
    std::vector<Stopwatch::time_point> sentAt;
};

Figures Measure(std::vector<Crowd>& crowds, const Scenario& scenario, double seconds)
{
    const auto start = Stopwatch::now();
    const auto end = start + duration_cast<Stopwatch::duration>(std::chrono::duration<double>{seconds});
    std::vector<std::future<std::vector<Milliseconds>>> runs;
    runs.reserve(crowds.size());
    for (Crowd& crowd : crowds) {
        runs.push_back(std::async(std::launch::async, [&, end] { return crowd.Run(scenario, end); }));
    }
    std::vector<Milliseconds> latencies;
    for (auto& run : runs) {
        std::ranges::copy(run.get(), std::back_inserter(latencies));
    }
    const std::chrono::duration<double> taken = Stopwatch::now() - start;

    const auto p99 = latencies.begin() + latencies.size() * 99 / 100;
    std::ranges::nth_element(latencies, p99);
    return {latencies.size() / taken.count(), p99->count()};
}

std::vector<std::string> RunScenarios(const LoadOptions& options)
{
    const platform::TemporaryFolder home;
    const server::Config config{
        .home = home.Path(),
        .network = {.port = 0, .idleTimeout = server::Config::DAY},
        .storage = {.engine = server::EngineNamed(options.engine).value(), .connection = options.connection}};
    const server::Time now = config.teamChest.schedule.start; // All four competitions run on this day.
    if (config.storage.engine == server::Engine::Postgresql) {
        RequireNoPlayers(config.storage);
    }
    const Population players = SeedPlayers(config, now, options.players);
    const ServerNodes nodes{config, options.nodes, now};

    const int threads = std::min(CLIENT_THREADS, options.connections);
    std::vector<Crowd> crowds;
    crowds.reserve(static_cast<std::size_t>(std::max(threads, 0)));
    for (int thread = 0, first = 0; thread < threads; ++thread) {
        const int size = (options.connections + CLIENT_THREADS - 1 - thread) / CLIENT_THREADS;
        crowds.emplace_back(nodes, first, players, size, thread);
        first += size;
    }
    std::vector<std::string> rows;
    for (const Scenario& scenario : AllScenarios()) {
        const auto [rate, p99] = Measure(crowds, scenario, options.seconds);
        rows.push_back(options.json
                           ? fmt::format(R"("{}": {{"rps": {:.0f}, "p99_ms": {:.2f}}})", scenario.name, rate, p99)
                           : fmt::format("{:<9}{:>8.0f} requests/s   p99 {:>7.2f} ms", scenario.name, rate, p99));
    }
    return rows;
}

} // namespace

int RunLoad(const LoadOptions& options)
{
    if (options.killOneAt > 0) {
        return RunFailover(options);
    }
    try {
        if (options.players < 1 || options.connections < 1 || !(options.seconds > 0) || options.nodes < 1) {
            throw std::runtime_error("the players, connections, seconds and nodes must all be above 0");
        }
        if (!server::EngineNamed(options.engine)) {
            throw std::runtime_error(fmt::format("there is no engine \"{}\"", options.engine));
        }
        if (options.nodes > 1 && options.engine != "postgresql") {
            throw std::runtime_error("several nodes can share only a postgresql database");
        }
        const auto rows = RunScenarios(options);
        if (options.json) {
            fmt::print("{{{}}}\n", fmt::join(rows, ", "));
        } else {
            fmt::print("{}\n", fmt::join(rows, "\n"));
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "load: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
