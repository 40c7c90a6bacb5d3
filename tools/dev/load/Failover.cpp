/*
 * Measures what players behind the balancer notice when one of several nodes is killed and later
 * started again. Each player runs on a thread of its own and fills its own Tally, so the one thing
 * the threads write to each other is the stop flag. The main thread meanwhile kills and restarts
 * the last node at the planned moments and notes the times. Once the players are done, their
 * tallies are merged, and Count sorts the failures into three adjoining spans of time: before the
 * kill, from the kill to the return, and after it. Show turns each span into a row, and the same
 * counts decide the exit code.
 */
#include "dev/load/Failover.h"

#include "dev/load/Balancer.h"
#include "dev/load/Load.h"
#include "dev/load/Nodes.h"
#include "dev/load/Scenarios.h"
#include "platform/headless/TemporaryFolder.h"

#include <future>
#include <set>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr auto BUCKET = std::chrono::milliseconds{100};
// How long after a kill or a return failures on older connections are still tolerated.
constexpr auto SETTLED = std::chrono::seconds{1};
/// A request that got no answer: its connection was closed, reset or could not be made.
struct Failure {
    int player = 0;
    Clock::time_point connected; ///< When its connection was made, or the attempt to make it began.
    Clock::time_point sent;
    Clock::time_point failed;
};

// What one player saw, and later the sum over the players. A refused request did get a reply, but
// not one with status 0.
struct Tally {
    std::size_t answered = 0;
    std::size_t refused = 0;
    std::vector<Clock::time_point> resends;
    std::vector<Failure> failures;
};

/// A player on one connection through the balancer, who sends the next request as soon as the last is answered and
/// connects anew when the connection fails. A request that was sent and failed is not sent again, so that each one is
/// counted.
Tally Play(int port, const std::filesystem::path& certificate, const Population& players, int player,
           const std::atomic<bool>& stop)
{
    const Scenario& mixed = *std::ranges::find(AllScenarios(), std::string_view{"mixed"}, &Scenario::name);
    Tally tally;
    // Seeding with the player's number gives each player a different sequence of draws, and the
    // same one in the next run.
    std::mt19937 random(static_cast<unsigned>(player));
    std::optional<HttpsClient> client;
    Clock::time_point connected;
    while (!stop) {
        const auto sent = Clock::now();
        try {
            if (!client) {
                // Set before the attempt, so that a connection that cannot be made is still
                // recorded with the moment it was begun. Connect may try several times within this
                // call, and the time stays that of the first try.
                connected = sent;
                client.emplace(HttpsClient::Connect(port, certificate, [&] { tally.resends.push_back(Clock::now()); }));
            }
            const auto reply = client->Exchange(mixed.nextRequest(players, random, static_cast<std::size_t>(player)));
            // The status is read from the start of the body, so this depends on the server writing
            // `statusCode` first and without spaces. Any other reply counts as refused and leaves
            // the connection in use.
            ++(reply.body.starts_with(R"({"statusCode":{"value":0,)") ? tally.answered : tally.refused);
        } catch (const std::runtime_error&) {
            tally.failures.push_back({player, connected, sent, Clock::now()});
            // Without a client, the next turn of the loop connects anew and draws a new request.
            client.reset();
        }
    }
    return tally;
}

/// What failed from one moment until the next one.
struct Wave {
    std::string_view name;
    Clock::time_point from;
    Clock::time_point until;
    std::size_t failed = 0;
    std::size_t players = 0;  ///< On whose connections they failed.
    std::size_t inFlight = 0; ///< Sent before it.
    std::size_t settled = 0;  ///< Failed a second after it took effect, or later.
    std::size_t fresh = 0;    ///< On connections made once it had taken effect, which the balancer must not fail.
    std::size_t resent = 0;   ///< Requests sent again because their connection failed before any of them left.
    std::vector<int> buckets; ///< How many failed in each tenth of a second from it.
};

/// A kill takes effect when the process is gone, some time after the signal.
Wave Count(std::string_view name, Clock::time_point from, Clock::time_point effect, Clock::time_point until,
           std::span<const Failure> failures, std::span<const Clock::time_point> resends)
{
    // Spans include `from` and exclude `until`, so a failure on the border of two waves is counted
    // once. Take a kill at 5.00 s that takes effect at 5.03 s: a request sent at 4.99 s that fails
    // at 5.02 s is in flight and lands in bucket 0, and it is neither settled nor fresh. One that
    // fails at 6.03 s or later is settled.
    Wave wave{name, from, until};
    wave.resent = static_cast<std::size_t>(
        std::ranges::count_if(resends, [&](Clock::time_point at) { return at >= from && at < until; }));
    // The division rounds down, and the extra bucket holds the remainder: a span of 1.25 s gets 13
    // buckets, and a failure at 1.24 s goes into the last, with index 12.
    wave.buckets.resize(static_cast<std::size_t>((until - from) / BUCKET) + 1);
    std::set<int> players;
    for (const Failure& failure : failures) {
        if (failure.failed < from || failure.failed >= until) {
            continue;
        }
        ++wave.failed;
        players.insert(failure.player);
        wave.inFlight += failure.sent < from ? 1 : 0;
        wave.settled += failure.failed >= effect + SETTLED ? 1 : 0;
        wave.fresh += failure.connected >= effect ? 1 : 0;
        ++wave.buckets[static_cast<std::size_t>((failure.failed - from) / BUCKET)];
    }
    wave.players = players.size();
    return wave;
}

// In JSON the row is a named member without braces around it, which RunFailover adds, and it lists
// the empty buckets too. As text it leaves them out: three failures in bucket 4 read "+0.4 s: 3".
std::string Show(const Wave& wave, Clock::time_point start, bool json)
{
    const double at = Seconds{wave.from - start}.count();
    if (json) {
        return fmt::format(
            R"("{}": {{"at_s": {:.2f}, "failed": {}, "connections": {}, "in_flight": {}, "on_new_connections": {}, )"
            R"("from_1s": {}, "resent": {}, "per_100ms": [{}]}})",
            wave.name, at, wave.failed, wave.players, wave.inFlight, wave.fresh, wave.settled, wave.resent,
            fmt::join(wave.buckets, ", "));
    }
    std::vector<std::string> shown;
    for (std::size_t bucket = 0; bucket < wave.buckets.size(); ++bucket) {
        if (wave.buckets[bucket] != 0) {
            shown.push_back(fmt::format("+{:.1f} s: {}", Seconds{bucket * BUCKET}.count(), wave.buckets[bucket]));
        }
    }
    return fmt::format("{} at {:.2f} s: {} failed on {} connections, {} of them sent before it, {} on connections made "
                       "after it took effect, {} from 1 s after that; {} resent as no byte of them had left{}{}",
                       wave.name, at, wave.failed, wave.players, wave.inFlight, wave.fresh, wave.settled, wave.resent,
                       shown.empty() ? "" : "; in each 100 ms: ", fmt::join(shown, ", "));
}

// Counts from the start of the run rather than from now, so that the time a kill or a restart
// takes does not push back the later moments. A moment already past returns at once.
void SleepUntil(Clock::time_point start, double seconds)
{
    std::this_thread::sleep_until(start + duration_cast<Clock::duration>(Seconds{seconds}));
}

} // namespace

int RunFailover(const LoadOptions& options)
{
    try {
        if (options.balancer.empty() || options.nodes < 2 || options.engine != "postgresql") {
            throw std::runtime_error("a kill needs --balancer and at least two nodes on postgresql");
        }
        // Written as a negation so that a value that is not a number is refused as well, since
        // every comparison with it is false.
        if (!(options.killOneAt > 0 && options.restartAt > options.killOneAt && options.seconds > options.restartAt)) {
            throw std::runtime_error("the kill, then the restart, must come within the seconds of the run");
        }
        const platform::TemporaryFolder home;
        const server::Config config{
            .home = home.Path(),
            .network = {.port = 0, .idleTimeout = server::Config::DAY},
            .storage = {.engine = server::Engine::Postgresql, .connection = options.connection}};
        const server::Time now = config.teamChest.schedule.start;
        // Must come before the seeding, which puts players into this same storage.
        RequireNoPlayers(config.storage);
        const Population players = SeedPlayers(config, now, options.players);
        ServerNodes nodes{config, options.nodes, now, 1};
        std::vector<int> ports;
        for (int node = 0; node < nodes.Count(); ++node) {
            ports.push_back(nodes.Port(node));
        }
        // Returns once haproxy accepts connections, so the players can start right after it. Being
        // declared after the nodes, it is also stopped before they are.
        const Balancer balancer{options.balancer, ports};

        std::atomic<bool> stop = false;
        std::vector<std::future<Tally>> crowd;
        for (int connection = 0; connection < options.connections; ++connection) {
            // std::async copies its arguments unless they are wrapped: the players must see this
            // very flag, and an atomic cannot be copied.
            crowd.push_back(std::async(std::launch::async, Play, balancer.Port(), nodes.CertificateFile(),
                                       std::cref(players), connection, std::cref(stop)));
        }
        const auto start = Clock::now();
        const int victim = nodes.Count() - 1;
        SleepUntil(start, options.killOneAt);
        // Taken before the signal, while `gone` is taken after Kill returns. The first opens the
        // wave, the second is what settled and fresh failures are measured from.
        const auto killed = Clock::now();
        nodes.Kill(victim);
        const auto gone = Clock::now();
        SleepUntil(start, options.restartAt);
        nodes.Restart(victim);
        // Taken after Restart returns, so failures while the node is starting still belong to the
        // kill's wave.
        const auto restarted = Clock::now();
        SleepUntil(start, options.seconds);
        stop = true;

        Tally all;
        for (auto& player : crowd) {
            // Waits for the player, who looks at the flag between requests and so finishes the one
            // under way.
            const Tally tally = player.get();
            all.answered += tally.answered;
            all.refused += tally.refused;
            std::ranges::copy(tally.failures, std::back_inserter(all.failures));
            std::ranges::copy(tally.resends, std::back_inserter(all.resends));
        }
        // Taken after the last player is done, so that the last wave includes requests that failed
        // after the stop.
        const auto end = Clock::now();
        const Wave waves[] = {Count("start", start, start, killed, all.failures, all.resends),
                              Count("kill", killed, gone, restarted, all.failures, all.resends),
                              Count("restart", restarted, restarted, end, all.failures, all.resends)};
        std::vector<std::string> rows;
        for (const Wave& wave : waves) {
            rows.push_back(Show(wave, start, options.json));
        }
        if (options.json) {
            fmt::print(R"({{"answered": {}, "refused": {}, {}}})"
                       "\n",
                       all.answered, all.refused, fmt::join(rows, ", "));
        } else {
            fmt::print(
                "mixed through the balancer on {} nodes, {} connections, {:.1f} s: {} answered, {} refused\n{}\n",
                nodes.Count(), options.connections, Seconds{end - start}.count(), all.answered, all.refused,
                fmt::join(rows, "\n"));
        }
        // Failures on older connections within the grace second do not fail the run: five requests
        // cut off 0.2 s after the kill took effect still give success, while a single one before
        // the kill does not. Refused and resent requests have no say here.
        const bool hidden = waves[0].failed == 0 &&
                            std::ranges::all_of(std::span{waves}.subspan(1),
                                                [](const Wave& wave) { return wave.settled == 0 && wave.fresh == 0; });
        return hidden ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "load: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
