/*
 * Measures how fast the backend answers when many HTTPS connections send at once. RunLoad checks
 * the options and prints the rows; RunScenarios seeds a database, starts the nodes on it and opens
 * the connections once, to be reused by one scenario after another. For each scenario, Measure
 * runs every Crowd on a thread of its own until a common end time and merges what they answer. On
 * PostgreSQL, statement counts taken before and after a scenario give the statements per request.
 * The order matters: the nodes are forked before Measure starts its threads.
 */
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
constexpr std::size_t SHOWN_REFUSALS = 3;

struct Figures {
    double requestsPerSecond = 0;
    double p99Milliseconds = 0;
    std::size_t requests = 0;
    std::size_t refused = 0;
};

// Each Crowd fills its own and hands it over through a future, so the threads need no lock for
// their results.
struct Outcome {
    std::vector<Milliseconds> latencies;
    std::size_t refused = 0;
};

// Goes by how the body begins, not by the HTTP status. The text must match to the byte: a value
// other than 0, an empty body, or a space after a colon all count as refused.
bool Succeeded(const HttpsClient::Reply& reply)
{
    return reply.body.starts_with(R"({"statusCode":{"value":0,)");
}

/// One thread's share of the connections. Each sends its next request as soon as the last is answered.
class Crowd {
public:
    /// Its connections take the nodes in turn, from the first one given.
    Crowd(const ServerNodes& nodes, int firstNode, const Population& players, int size, unsigned seed)
        : players(players), firstClient(firstNode), random(seed), sentAt(size)
    {
        // With three nodes, a first node of 2 and a size of 4, the connections go to nodes 2, 0, 1
        // and 2.
        for (int count = 0; count < size; ++count) {
            HttpsClient& client =
                clients.emplace_back(nodes.Port((firstNode + count) % nodes.Count()), nodes.CertificateFile());
            // One exchange before the measuring keeps the connection's setup out of the latencies.
            // The reply is not judged here; only an exception stops the setup.
            client.Exchange({Backend::Verb::GET, "/health"});
            // Clients, sockets and sentAt share one index, so they must keep the same order and
            // length.
            sockets.push_back({client.Socket(), POLLIN});
        }
    }

    /// Answers how long each request took, and how many were refused.
    Outcome Run(const Scenario& scenario, Stopwatch::time_point end)
    {
        Outcome outcome;
        for (std::size_t index = 0; index < clients.size(); ++index) {
            Send(index, scenario);
        }
        // Counts the connections that still owe a reply. After the end time a connection is not
        // sent on again, but its last reply is still awaited and counted, so none is left over for
        // the next scenario to read.
        for (std::size_t waiting = clients.size(); waiting > 0;) {
            for (const std::size_t index : WaitForReplies()) {
                const auto reply = clients[index].Receive();
                if (!Succeeded(reply)) {
                    // The first few say why, and the count says how often.
                    if (outcome.refused++ < SHOWN_REFUSALS) {
                        fmt::print(stderr, "load: {}: HTTP {}: {}\n", scenario.name, reply.status, reply.body);
                    }
                }
                // Taken after the whole reply was read, so it includes any wait while this thread
                // handled other connections that were ready in the same round.
                outcome.latencies.push_back(Stopwatch::now() - sentAt[index]);
                if (Stopwatch::now() < end) {
                    Send(index, scenario);
                } else {
                    --waiting;
                }
            }
        }
        return outcome;
    }

private:
    void Send(std::size_t index, const Scenario& scenario)
    {
        // The request is built before the clock is read, so that its making is not counted as the
        // server's time. Adding firstClient gives each connection a number that no other crowd
        // uses.
        const auto request = scenario.nextRequest(players, random, firstClient + index);
        sentAt[index] = Stopwatch::now();
        clients[index].Send(request);
    }

    std::vector<std::size_t> WaitForReplies()
    {
        // The limit is for silence on all of this crowd's connections together: one slow reply
        // does not trip it while others keep arriving.
        if (poll(sockets.data(), sockets.size(), LONGEST_SILENCE_MS) <= 0) {
            throw std::runtime_error("the server stopped answering");
        }
        std::vector<std::size_t> ready;
        for (std::size_t index = 0; index < sockets.size(); ++index) {
            // Errors and hang-ups count as ready too, though only POLLIN was asked for. Receive
            // then meets the failure and throws, where skipping them would have poll return at
            // once again and again.
            if (sockets[index].revents != 0) {
                ready.push_back(index);
            }
        }
        return ready;
    }

    const Population& players;
    std::size_t firstClient;
    std::mt19937 random;
    std::vector<HttpsClient> clients;
    std::vector<pollfd> sockets;
    std::vector<Stopwatch::time_point> sentAt;
};

// Needs at least one connection in the crowds. Each sends at least one request, so the latencies
// are never empty when the percentile is taken.
Figures Measure(std::vector<Crowd>& crowds, const Scenario& scenario, double seconds)
{
    const auto start = Stopwatch::now();
    const auto end = start + duration_cast<Stopwatch::duration>(std::chrono::duration<double>{seconds});
    std::vector<std::future<Outcome>> runs;
    runs.reserve(crowds.size());
    for (Crowd& crowd : crowds) {
        // If one run throws, get passes the exception on, and the futures left wait for their
        // threads as they are destroyed, so the references captured here stay valid.
        runs.push_back(std::async(std::launch::async, [&, end] { return crowd.Run(scenario, end); }));
    }
    std::vector<Milliseconds> latencies;
    std::size_t refused = 0;
    for (auto& run : runs) {
        auto outcome = run.get();
        std::ranges::copy(outcome.latencies, std::back_inserter(latencies));
        refused += outcome.refused;
    }
    // The time really taken, not the seconds asked for, since the last replies arrive after the
    // end and are counted as well.
    const std::chrono::duration<double> taken = Stopwatch::now() - start;

    // With 1000 latencies this is index 990, and with a single one index 0, so it stays inside the
    // vector. nth_element puts the right value there without sorting the rest.
    const auto p99 = latencies.begin() + latencies.size() * 99 / 100;
    std::ranges::nth_element(latencies, p99);
    return {latencies.size() / taken.count(), p99->count(), latencies.size(), refused};
}

/// Counts what PostgreSQL ran for the clients, from its own statistics, which hold only when the database has
/// pg_stat_statements loaded. Statements that a statement runs, such as a trigger's, are not counted.
class StatementCounter {
public:
    explicit StatementCounter(const server::StorageSettings& storage)
    {
        if (storage.engine != server::Engine::Postgresql) {
            return;
        }
        connection = server::Connect(storage, server::Connection::Mode::Write);
        try {
            connection->RunScript("CREATE EXTENSION IF NOT EXISTS pg_stat_statements");
            // Creating the extension can succeed where its library was not loaded at the server's
            // start, and only reading the view shows that. This first count is therefore a trial,
            // and its failure turns counting off.
            Count();
        } catch (const server::DatabaseError& error) {
            missing = fmt::format("statements are not counted, as PostgreSQL has no pg_stat_statements here: {}",
                                  error.what());
            connection->Abandon();
            connection.reset();
        }
    }

    bool Counts() const { return connection != nullptr; }
    /// Why not, when it does not.
    const std::string& Missing() const { return missing; }

    /// How many the database has run so far, less those of this counter.
    std::int64_t Count()
    {
        // Call only while Counts() is true, as the connection is null otherwise.
        const std::int64_t count =
            connection
                ->First<std::int64_t>("SELECT sum(calls)::bigint FROM pg_stat_statements WHERE toplevel AND "
                                      "dbid = (SELECT oid FROM pg_database WHERE datname = current_database())")
                .value_or(0);
        // The view does not yet hold the query now running, so each result is one too low, but the
        // difference of two is exact. If the fifth call reads 100 it answers 95; after 1000
        // statements the sixth reads 1101, with the fifth among them, and answers 1095.
        return count - ++ownCounts;
    }

private:
    std::unique_ptr<server::Connection> connection;
    std::string missing;
    std::int64_t ownCounts = 0;
};

// Objects are destroyed in reverse order: the connections close before the nodes stop, and the
// temporary folder goes last.
std::vector<std::string> RunScenarios(const LoadOptions& options, std::size_t& refusals)
{
    const platform::TemporaryFolder home;
    // Port 0 lets each node take a free port and report it. The long idle timeout keeps
    // connections open while other work runs between their requests. The engine's name must have
    // been checked before, as value() throws on an unknown one.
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
        // Shares the connections out so that sizes differ by at most one: 5 become (5+1)/2 = 3 and
        // (5+0)/2 = 2. A single connection gets one thread, so no crowd is empty.
        const int size = (options.connections + CLIENT_THREADS - 1 - thread) / CLIENT_THREADS;
        // The thread's number is the seed, so each crowd draws from its own repeatable sequence.
        crowds.emplace_back(nodes, first, players, size, thread);
        first += size;
    }
    StatementCounter statements{config.storage};
    if (!statements.Counts() && !statements.Missing().empty()) {
        fmt::print(stderr, "load: {}\n", statements.Missing());
    }
    std::vector<std::string> rows;
    for (const Scenario& scenario : AllScenarios()) {
        const std::int64_t before = statements.Counts() ? statements.Count() : 0;
        const auto figures = Measure(crowds, scenario, options.seconds);
        // The connections are idle now, so every statement of the scenario has been counted.
        const std::optional<double> perRequest =
            statements.Counts() ? std::optional{static_cast<double>(statements.Count() - before) /
                                                static_cast<double>(std::max<std::size_t>(figures.requests, 1))}
                                : std::nullopt;
        const auto [rate, p99, requests, refused] = figures;
        rows.push_back(
            options.json
                ? fmt::format(
                      R"("{}": {{"rps": {:.0f}, "p99_ms": {:.2f}, "refused": {}, "statements_per_request": {}}})",
                      scenario.name, rate, p99, refused,
                      perRequest ? fmt::format("{:.2f}", *perRequest) : std::string{"null"})
                : fmt::format("{:<9}{:>8.0f} requests/s   p99 {:>7.2f} ms   refused {:>5}{}", scenario.name, rate, p99,
                              refused,
                              perRequest ? fmt::format("   {:.2f} statements/request", *perRequest) : std::string{}));
        // Added up over all scenarios, since one refusal anywhere decides the exit code.
        refusals += refused;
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
        // Written as a negation so that NaN, which compares false with everything, is rejected
        // too.
        if (options.players < 1 || options.connections < 1 || !(options.seconds > 0) || options.nodes < 1) {
            throw std::runtime_error("the players, connections, seconds and nodes must all be above 0");
        }
        if (!server::EngineNamed(options.engine)) {
            throw std::runtime_error(fmt::format("there is no engine \"{}\"", options.engine));
        }
        if (options.nodes > 1 && options.engine != "postgresql") {
            throw std::runtime_error("several nodes can share only a postgresql database");
        }
        std::size_t refusals = 0;
        const auto rows = RunScenarios(options, refusals);
        if (options.json) {
            // The doubled braces print as single ones, which makes the joined rows the members of
            // one JSON object.
            fmt::print("{{{}}}\n", fmt::join(rows, ", "));
        } else {
            fmt::print("{}\n", fmt::join(rows, "\n"));
        }
        return refusals == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "load: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
