/*
 * Declares the playtest command and runs it. PlayAll hands the levels to workers, whose reports
 * come back as JSON text and are gathered in a map sorted by level. RunPlaytest adds them up,
 * prints a table or JSON, and returns failure if there was a single violation, so that scripts can
 * rely on the exit code.
 */
#include "Commands.h"
#include "LevelSelection.h"
#include "Workers.h"
#include "dev/levels/Features.h"
#include "playtest/Playtest.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

// Used both to write a report in the worker and to read it back, so a field missing from this list
// would arrive with its default value. It stands outside the unnamed namespace because the library
// finds these functions through the namespace of LevelReport.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LevelReport, level, runs, wins, stars, deadBoards, violations, gameSeconds)

namespace {

struct CommandOptions {
    LevelSelection selection;
    PlaytestOptions playtest;
    bool json = false;
};

using Reports = std::map<int, LevelReport>;

Reports PlayAll(const CommandOptions& options)
{
    Reports reports;
    // A worker's answer is plain text, hence the round trip through JSON.
    const auto play = [&options](int level) { return nlohmann::json(PlaytestLevel(level, options.playtest)).dump(); };
    RunInWorkers(options.selection.Levels(), options.selection.workers, play, [&](int level, const JobResult& result) {
        if (result.succeeded) {
            reports[level] = nlohmann::json::parse(result.text);
        } else {
            fmt::print(stderr, "Level {}: {}\n", level, result.text);
            // A failed job counts as one violation. Its runs are entered in full with no wins, so
            // they lower the percentages of its chapter.
            reports[level] = {.level = level, .runs = options.playtest.runs, .violations = 1};
        }
    });
    return reports;
}

// The level is left alone, as a sum belongs to no single one.
void Add(LevelReport& sum, const LevelReport& report)
{
    sum.runs += report.runs;
    sum.wins += report.wins;
    std::ranges::transform(sum.stars, report.stars, sum.stars.begin(), std::plus{});
    sum.deadBoards += report.deadBoards;
    sum.violations += report.violations;
    sum.gameSeconds += report.gameSeconds;
}

void PrintJson(const Reports& reports, const LevelReport& total)
{
    nlohmann::ordered_json answer;
    for (const auto& [level, report] : reports) {
        // The first push_back turns the null entry into an array; without reports the key "levels"
        // does not appear.
        answer["levels"].push_back({{"level", level},
                                    {"runs", report.runs},
                                    {"wins", report.wins},
                                    {"stars", report.stars},
                                    {"dead_boards", report.deadBoards},
                                    {"violations", report.violations}});
    }
    answer["game_seconds"] = total.gameSeconds;
    answer["cpu_seconds"] = WorkerSeconds();
    fmt::print("{}\n", answer.dump());
}

int PercentWon(const LevelReport& report)
{
    // Adding half the divisor rounds to the nearest whole number: 27 wins in 40 runs give (2700 +
    // 20) / 40 = 68. Runs must not be 0, which the check on --runs ensures.
    return (100 * report.wins + report.runs / 2) / report.runs;
}

void PrintTable(const Reports& reports, const LevelReport& total)
{
    constexpr std::string_view ROW = "{:>7} {:>6} {:>5} {:>12} {:>7} {:>6} {:>7} {:>7} {:>5} {:>10}\n";
    std::map<int, std::vector<LevelReport>> chapters;
    for (const auto& [level, report] : reports) {
        chapters[ChapterNumberOf(level)].push_back(report);
    }
    fmt::print(ROW, "Chapter", "Games", "Won", "Hardest", "No star", "1 star", "2 stars", "3 stars", "Dead",
               "Violations");
    for (const auto& [chapter, levels] : chapters) {
        LevelReport sum;
        std::ranges::for_each(levels, [&sum](const LevelReport& report) { Add(sum, report); });
        // Comparing bare wins is fair because every level gets the same number of runs. Among
        // equals the lowest level is named, since the map delivers them in order.
        const LevelReport hardest = std::ranges::min(levels, {}, &LevelReport::wins);
        fmt::print(ROW, chapter, sum.runs, fmt::format("{}%", PercentWon(sum)),
                   fmt::format("{} ({}%)", hardest.level, PercentWon(hardest)), sum.stars[0], sum.stars[1],
                   sum.stars[2], sum.stars[3], sum.deadBoards, sum.violations);
    }
    // The ratio is game time to processor time: 3600 s of play in 60 s count as 60 times real
    // time.
    fmt::print("{:.0f} s of play in {:.1f} s of processor time: {:.0f} times real time\n", total.gameSeconds,
               WorkerSeconds(), total.gameSeconds / WorkerSeconds());
}

int RunPlaytest(const CommandOptions& options)
{
    const Reports reports = PlayAll(options);
    LevelReport total;
    for (const auto& [level, report] : reports) {
        Add(total, report);
    }
    (options.json ? PrintJson : PrintTable)(reports, total);
    return total.violations == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

Command DeclarePlaytest(CLI::App& app)
{
    // Shared, because the parser writes into these fields after this function has returned, and
    // the returned command reads them later still.
    const auto options = std::make_shared<CommandOptions>();
    options->selection.Declare(app);
    app.add_option("--runs", options->playtest.runs, "How often to play each level")->check(CLI::PositiveNumber);
    app.add_option("--seed", options->playtest.seed, "The same seed plays the same games");
    const auto choosePlayer = [options](const std::string& name) {
        // Any name but "random" means skilled; the IsMember check below rejects unknown names
        // before this is called.
        options->playtest.skill = name == "random" ? Skill::Random : Skill::Skilled;
    };
    app.add_option_function<std::string>("--player", choosePlayer, "Who plays")
        ->check(CLI::IsMember({"skilled", "random"}))
        ->default_str("skilled");
    app.add_flag("--json", options->json, "Print JSON instead of a table");
    return [options] { return RunPlaytest(*options); };
}
