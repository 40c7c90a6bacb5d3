/*
 * Declares the monkey's options and runs a campaign of seeds, then prints a summary and answers
 * the exit status. Play runs one seed, and a second time if a replay is asked for. One seed is
 * played directly; several go through RunInWorkers, where each report travels as JSON text and
 * ReportOf reads it back. Tally gathers the reports in either case.
 */
#include "Commands.h"
#include "Workers.h"
#include "core/dialogs/DialogLibrary.h"
#include "monkey/Monkey.h"
#include "platform/Log.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <numeric>

// A field of MonkeyReport left out of this list would be lost on the way back from a worker, and
// come out at its default.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(MonkeyReport, gameSeconds, levelsWon, dialogs, crashes, fingerprint, failure)

/// Null unless the leak sanitizer is linked in.
extern "C" [[gnu::weak]] int __lsan_do_recoverable_leak_check(); // NOLINT(bugprone-reserved-identifier)

namespace {

using Json = nlohmann::json;

struct Campaign {
    MonkeyOptions monkey;
    int firstSeed = 1;
    int seedCount = 1;
    int workers = 1;
    bool replays = false;
};

class Tally {
public:
    void Add(int seed, const MonkeyReport& report)
    {
        fmt::print("Seed {}: {:.1f} game-minutes, {} levels won, {} dialogs{}{}\n", seed, report.gameSeconds / 60,
                   report.levelsWon, report.dialogs.size(), report.failure.empty() ? "" : ", FAILED: ", report.failure);
        // Shows each seed's line at once, even when the output goes to a file or pipe.
        std::fflush(stdout);
        if (report.failure.empty()) {
            // Only seeds without a failure add to the time that found nothing.
            cleanSeconds += report.gameSeconds;
        } else {
            failedSeeds.push_back(seed);
        }
        for (const std::string& dialog : report.dialogs) {
            // A report holds each dialog once, so this counts seeds and not how often the dialog
            // opened.
            ++seedsByDialog[dialog];
        }
        for (const auto& [where, count] : report.crashes) {
            crashesByPlace[where] += count;
        }
    }

    /// Answers the exit status.
    int Print() const
    {
        std::vector<std::string> reached;
        std::vector<std::string_view> missed;
        for (const std::string_view name : DialogLibrary::NAMES) {
            if (const auto found = seedsByDialog.find(name); found != seedsByDialog.end()) {
                reached.push_back(fmt::format("{} {}", name, found->second));
            } else {
                // Names come from the library's list, so a dialog that no seed has seen still
                // shows up here.
                missed.push_back(name);
            }
        }
        fmt::print("\nReached {} dialogs, each by this many seeds: {}\n", reached.size(), fmt::join(reached, ", "));
        fmt::print("Not reached: {}\n", fmt::join(missed, ", "));
        std::vector<std::string> crashes;
        int crashCount = 0;
        for (const auto& [where, count] : crashesByPlace) {
            crashes.push_back(fmt::format("{} {}", where, count));
            crashCount += count;
        }
        fmt::print("{} crashes checked, by where each stopped the disk: {}\n", crashCount, fmt::join(crashes, ", "));
        fmt::print("{:.2f} game-hours found nothing. Failed seeds: [{}]\n", cleanSeconds / 3600,
                   fmt::join(failedSeeds, ", "));
        return failedSeeds.empty() ? 0 : 1;
    }

private:
    double cleanSeconds = 0;
    std::vector<int> failedSeeds;
    // The transparent comparison lets Print look up a string_view without making a string.
    std::map<std::string, int, std::less<>> seedsByDialog;
    std::map<std::string, int> crashesByPlace;
};

MonkeyReport Play(int seed, const Campaign& campaign)
{
    MonkeyReport report = Monkey(seed, campaign.monkey).Run();
    // Both runs take place in this process, and the report kept is that of the first. A differing
    // replay is added to its failure, after anything already found.
    if (campaign.replays && Monkey(seed, campaign.monkey).Run().fingerprint != report.fingerprint) {
        report.failure += "The replay went differently";
    }
    // A worker ends without the check that a program has on its way out.
    if (__lsan_do_recoverable_leak_check && __lsan_do_recoverable_leak_check() != 0) {
        report.failure += "Memory has leaked";
    }
    return report;
}

MonkeyReport ReportOf(const JobResult& result)
{
    // A job that did not succeed has no report to parse, so its text becomes the failure, with no
    // game time or dialogs.
    return result.succeeded ? Json::parse(result.text).get<MonkeyReport>()
                            : MonkeyReport{.failure = "It crashed. " + result.text};
}

int RunCampaign(const Campaign& campaign)
{
    platform::SetLogLevel(campaign.monkey.traces ? platform::LogLevel::Info : platform::LogLevel::Error);
    Tally tally;
    // A single seed stays in this process, where a debugger can follow it.
    if (campaign.seedCount == 1) {
        tally.Add(campaign.firstSeed, Play(campaign.firstSeed, campaign));
        return tally.Print();
    }
    std::vector<int> seeds(static_cast<std::size_t>(campaign.seedCount));
    // Seeds are consecutive: a first seed of 5 and a count of 3 give 5, 6 and 7.
    std::iota(seeds.begin(), seeds.end(), campaign.firstSeed);
    // The first function plays a seed and returns text, and the second receives that text as a
    // result. Bytes that are not valid UTF-8 are replaced, since `dump` would otherwise throw and
    // the report would be lost.
    RunInWorkers(
        seeds, campaign.workers,
        [&](int seed) { return Json(Play(seed, campaign)).dump(-1, ' ', false, Json::error_handler_t::replace); },
        [&](int seed, const JobResult& result) { tally.Add(seed, ReportOf(result)); });
    return tally.Print();
}

} // namespace

Command DeclareMonkey(CLI::App& app)
{
    // The options are bound to these fields by reference and filled in after this function has
    // returned. The returned command shares ownership, so it must be kept until parsing is over.
    const auto campaign = std::make_shared<Campaign>();
    MonkeyOptions& monkey = campaign->monkey;
    // Applies only to options added afterwards, so it must come first; it makes the help show the
    // defaults from the structs.
    app.option_defaults()->always_capture_default();
    app.add_option("--seed", campaign->firstSeed, "The first seed; it decides the save, the date and every act");
    app.add_option("--seeds", campaign->seedCount, "How many seeds to play")->check(CLI::PositiveNumber);
    app.add_option("--game-minutes", monkey.gameMinutes, "How long to play each")->check(CLI::PositiveNumber);
    app.add_option("--workers", campaign->workers, "How many to play at once")->check(CLI::PositiveNumber);
    app.add_option("--pictures", monkey.pictures, "Really draw the game, and save each last screen in this folder");
    app.add_flag("--trace", monkey.traces, "Print every act");
    app.add_flag("--replay", campaign->replays, "Play each seed twice, and fail unless both go alike");
    return [campaign] { return RunCampaign(*campaign); };
}
