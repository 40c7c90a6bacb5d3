/*
 * Collects the bench's figures, each with a baseline from the same run and a target, and prints
 * them as a table or as JSON. The same command has a second role: with a probe named, it plays
 * that probe and prints no report, which is how RunProbe uses it from a parent bench. Measure runs
 * all scenes and probes one after another, and Run formats what it returns. A missed target shows
 * in the report only, as the exit code stays 0.
 */
#include "Commands.h"
#include "bench/Bench.h"
#include "platform/Log.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

struct BenchOptions {
    bool json = false;
    int roundTrips = 200;
    // Empty for the whole bench, otherwise the one probe that this process is to play.
    std::string probe;
    std::int64_t since = 0;
};

/// One figure, beside the same measure of a plain case from the same run.
struct Figure {
    const char* key;
    // Null when it could not be counted, as may the baseline be.
    Json value;
    Json baseline;
    double target;
    std::string measures;

    // The target itself still passes. A null value fails, so a count that is not available never
    // looks like a good one.
    bool Holds() const { return value.is_number() && value.get<double>() <= target; }
};

// Keeps two decimals: 1.236 becomes 123.6, then 124, then 1.24. Holds() sees the rounded value, so
// 2.004 passes a target of 2.
double Round(double value)
{
    constexpr double HUNDREDTHS = 100;
    return std::round(value * HUNDREDTHS) / HUNDREDTHS;
}

// Turns a missing count into JSON null rather than 0, which would pass as a perfect result.
Json Optional(const std::optional<std::uint64_t>& count)
{
    return count ? Json(*count) : Json();
}

// The probes get processes of their own, so the memory and warm caches left by the scenes played
// here do not reach their figures. The allocation scenes run last, while the returned list is
// being built.
std::vector<Figure> Measure(const BenchOptions& options)
{
    const FrameSample idle = IdleMenu();
    const std::array busy{DoubleStorm(), WinPresentation(), ScrollRanking()};
    // The slowest scene and the one with the most draw calls are chosen separately and may differ,
    // so each figure names its own.
    const auto slowest = std::ranges::max(busy, {}, [](const FrameSample& sample) { return sample.Percentile(0.99); });
    const auto busiest = std::ranges::max(busy, {}, &FrameSample::mostDrawCalls);

    const ProbeResult bare = RunProbe(Probe::BareWindow);
    const ProbeResult start = RunProbe(Probe::GameStart);
    const ProbeResult play = RunProbe(Probe::GamePlay);
    const LevelLoad heaviest = LoadLevel(HeaviestLevel());
    const LevelLoad first = LoadLevel(1);
    const Growth growth = RoundTrips(options.roundTrips);

    // The start figure is a ratio, but its baseline is in milliseconds: a bare window after 0.2 s
    // and a game after 0.5 s give 2.5 beside 200.
    return {
        {"frame_p99_ms", Round(slowest.Percentile(0.99)), Round(idle.Percentile(0.99)), 2,
         fmt::format("the main thread's time for update and draw list; worst is {}; baseline: the idle menu",
                     slowest.scene)},
        {"draw_calls", busiest.mostDrawCalls, idle.mostDrawCalls, 40,
         fmt::format("most in a frame; worst is {}; baseline: the idle menu", busiest.scene)},
        {"rest_allocations", Optional(RestingBoardAllocations()), Optional(MenuAllocations()), 0,
         "most heap allocations in a frame of a board at rest; baseline: the idle menu"},
        {"start_ratio", Round(start.seconds / bare.seconds), Round(bare.seconds * 1000), 3,
         "time to the first frame over a bare window's; baseline: the bare window in ms"},
        {"level_load_ms", Round(heaviest.milliseconds), Round(first.milliseconds), 50,
         fmt::format("set-up of level {}, the heaviest; baseline: level 1", heaviest.level)},
        {"extra_memory_mb", Round(play.peakMegabytes - bare.peakMegabytes), Round(bare.peakMegabytes), 200,
         "peak resident memory while playing, above a bare window's; baseline: the bare window"},
        {"memory_growth_mb", Round(growth.endMegabytes - growth.startMegabytes), Round(growth.startMegabytes), 2,
         fmt::format("growth over {} round trips between menu and level; baseline: resident before them",
                     options.roundTrips)},
    };
}

int Run(const BenchOptions& options)
{
    // Comes before anything is measured or reported, because the parent parses this process's
    // standard output as two numbers.
    if (!options.probe.empty()) {
        const auto probe = ProbeNamed(options.probe);
        if (!probe) {
            throw std::invalid_argument("No such probe: " + options.probe);
        }
        PlayProbe(*probe, options.since);
        return 0;
    }
    platform::SetLogLevel(platform::LogLevel::Error);
    const std::vector<Figure> figures = Measure(options);
    if (options.json) {
        Json report = Json::object();
        for (const Figure& figure : figures) {
            report[figure.key] = {{"value", figure.value},
                                  {"baseline", figure.baseline},
                                  {"target", figure.target},
                                  {"holds", figure.Holds()}};
        }
        fmt::print("{}\n", report.dump(2));
    } else {
        for (const Figure& figure : figures) {
            fmt::print("{:18} {:>10} {:>10}  at most {:<4} {:5}  {}\n", figure.key, figure.value.dump(),
                       figure.baseline.dump(), figure.target, figure.Holds() ? "holds" : "FAILS", figure.measures);
        }
    }
    return 0;
}

} // namespace

Command DeclareBench(CLI::App& app)
{
    // Shared with the returned closure, since the parser writes into the fields after this
    // function has ended.
    const auto options = std::make_shared<BenchOptions>();
    app.add_flag("--json", options->json, "Print the figures as JSON");
    app.add_option("--round-trips", options->roundTrips, "How many round trips between menu and level to measure")
        ->check(CLI::PositiveNumber);
    // The bench starts itself again with these, for what must be measured in a fresh process.
    app.add_option("--probe", options->probe)->group("");
    // The empty group name keeps an option out of the help.
    app.add_option("--since", options->since)->group("");
    return [options] { return Run(*options); };
}
