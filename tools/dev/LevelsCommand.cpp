/*
 * Makes level files from the designs, or checks the existing files against them, and reports
 * faults. RunLevels first retunes the composed levels if asked, until no two look alike, and saves
 * the tunings in the design book. It then writes or compares each file, reads it back, applies the
 * level rules to all of them together and draws the contact sheets. Tuning and drawing are spread
 * over workers, whose results are gathered in callbacks.
 */
#include "Commands.h"
#include "LevelSelection.h"
#include "Workers.h"
#include "dev/levels/Composer.h"
#include "dev/levels/ContactSheet.h"
#include "dev/levels/LevelRules.h"
#include "dev/levels/Tuner.h"
#include "level/data/LevelImporter.h"

#include <CLI/CLI.hpp>
#include <fmt/os.h>

#include <sstream>

namespace {

struct LevelsOptions {
    LevelSelection selection;
    bool tune = false;
    bool reroll = false;
    bool check = false;
    std::filesystem::path sheets;
};

/// With `reroll` each level gives up the variant that it has, and takes a later one.
void TuneLevels(DesignBook& book, std::vector<int> levels, int workers, bool reroll)
{
    // Handmade levels are not tuned, even when the selection includes them.
    std::erase_if(levels, [&book](int level) { return book.handmade.contains(level); });
    const auto tune = [&](int level) {
        const Tuning tuning = Tune(book, level, reroll ? book.tunings[level].variant + 1 : 0);
        // A worker answers with text, such as "3 5 24". The callback reads the numbers back in
        // this same order, so both places must change together.
        return fmt::format("{} {} {}", tuning.variant, tuning.colorCount, tuning.amount);
    };
    RunInWorkers(levels, workers, tune, [&book](int level, const JobResult& result) {
        // A level that fails keeps the tuning it had.
        if (Tuning& tuning = book.tunings[level]; result.succeeded) {
            std::istringstream(result.text) >> tuning.variant >> tuning.colorCount >> tuning.amount;
        } else {
            fmt::print(stderr, "Level {}: {}\n", level, result.text);
        }
    });
    book.SaveTunings();
}

/// The composed levels that have come out like a handmade or an earlier one.
std::vector<int> Lookalikes(const DesignBook& book)
{
    std::set<std::string> looks;
    // Asks and records in one step: the first level with a look keeps it, and later ones are
    // reported. The look comes from the plan in memory, so it is right even before the level files
    // are written.
    const auto isNew = [&](int level) {
        return looks.insert(LevelRules::LookOf(LevelImporter::ParseLevelData(ToTiledMap(PlanOf(book, level)), level)))
            .second;
    };
    std::vector<int> levels;
    // Handmade levels go first, so that in a clash with a composed one it is the composed level
    // that has to change.
    std::ranges::for_each(book.handmade, [&](const auto& entry) { isNew(entry.first); });
    for (const auto& [level, tuning] : book.tunings) {
        if (!book.handmade.contains(level) && !isNew(level)) {
            levels.push_back(level);
        }
    }
    return levels;
}

void SaveSheets(const std::vector<LevelData>& levels, const LevelsOptions& options, std::vector<std::string>& faults)
{
    std::map<int, std::vector<LevelData>> chapters;
    for (const LevelData& level : levels) {
        chapters[ChapterNumberOf(level.levelNumber)].push_back(level);
    }
    std::vector<int> numbers;
    std::ranges::transform(chapters, std::back_inserter(numbers), [](const auto& entry) { return entry.first; });
    std::filesystem::create_directories(options.sheets);
    const auto draw = [&](int chapter) {
        SaveContactSheet(chapters.at(chapter), options.sheets / fmt::format("chapter-{:02}.png", chapter));
        // The picture itself is the result, so there is no text to hand back.
        return std::string();
    };
    RunInWorkers(numbers, options.selection.workers, draw, [&faults](int chapter, const JobResult& result) {
        if (!result.succeeded) {
            faults.push_back(fmt::format("Chapter {}: {}", chapter, result.text));
        }
    });
}

int RunLevels(const LevelsOptions& options)
{
    DesignBook book = DesignBook::Read();
    std::vector<int> numbers = options.selection.Levels();
    if (options.tune || options.reroll) {
        TuneLevels(book, numbers, options.selection.workers, options.reroll);
        // A rerolled level can come out like yet another one, so the search is repeated until it
        // finds none. It covers the whole book, not just the selection.
        for (std::vector<int> alike; !(alike = Lookalikes(book)).empty();) {
            TuneLevels(book, alike, options.selection.workers, true);
            // A level outside the selection may have come out like a retuned one, and its file changes too.
            numbers.insert(numbers.end(), alike.begin(), alike.end());
        }
        // std::unique removes only neighbours that are equal, so sorting comes first: 1, 2, 3 and
        // the lookalikes 2, 9 become 1, 2, 3, 9.
        std::ranges::sort(numbers);
        // std::unique, as clang 14 cannot instantiate std::ranges::unique over the standard library of g++ 12.
        numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    }

    std::vector<LevelData> levels;
    std::vector<std::string> faults;
    for (const int number : numbers) {
        const std::string made = ToTiledMap(PlanOf(book, number));
        if (!options.check) {
            // The temporary file object is closed at the end of this statement, so the read below
            // finds the complete file.
            fmt::output_file(LevelFileOf(number).string()).print("{}", made);
        } else if (ReadLevelFile(number) != made) {
            faults.push_back(fmt::format("Level {}: its file is not what the designs make", number));
        }
        // Taken from the file rather than from `made`, so that with --check the rules and the
        // sheets judge what is on disk.
        levels.push_back(LevelImporter::ParseLevelData(ReadLevelFile(number), number));
    }
    std::ranges::copy(LevelRules::FaultsOf(levels), std::back_inserter(faults));
    if (!options.sheets.empty()) {
        SaveSheets(levels, options, faults);
    }
    for (const std::string& fault : faults) {
        fmt::print(stderr, "{}\n", fault);
    }
    fmt::print("{} levels, {} faults\n", levels.size(), faults.size());
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

Command DeclareLevels(CLI::App& app)
{
    // The options are bound to these fields, which are filled after this function has returned.
    // Shared ownership by the returned function keeps them alive and in place until the command
    // runs.
    const auto options = std::make_shared<LevelsOptions>();
    options->selection.Declare(app);
    // Tuning saves the design book, so --check rules out both flags that start it.
    CLI::Option* check =
        app.add_flag("--check", options->check, "Write nothing: check the files, and compare them with the designs");
    app.add_flag("--tune", options->tune, "Tune the composed levels anew first")->excludes(check);
    app.add_flag("--reroll", options->reroll, "Tune them to other boards than they have now")->excludes(check);
    app.add_option("--sheets", options->sheets, "Draw a contact sheet of each chapter into this folder");
    return [options] { return RunLevels(*options); };
}
