/*
 * Offers the options for levels and worker processes, and turns the text of the first into level
 * numbers. Declare sets the defaults and binds the options to the members, so Levels gives the
 * user's choice only after the command line has been parsed.
 */
#include "LevelSelection.h"

#include "dev/levels/Features.h"

#include <CLI/CLI.hpp>

#include <sstream>
#include <thread>

void LevelSelection::Declare(CLI::App& app)
{
    ranges = fmt::format("1-{}", LEVEL_COUNT);
    workers = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    app.option_defaults()->always_capture_default();
    app.add_option("--levels", ranges, "Which levels, as in 7, 51-100 or 1-20,25");
    app.add_option("--workers", workers, "How many processes work at once")->check(CLI::PositiveNumber);
}

std::vector<int> LevelSelection::Levels() const
{
    std::set<int> levels;
    // The added comma lets every entry end alike: "1-3,7" is read as "1-3," and "7,". A set
    // removes overlaps and sorts.
    std::istringstream text(ranges + ',');
    for (int first = 0; text >> first;) {
        int last = first;
        if (text.peek() == '-') {
            text.ignore() >> last;
        }
        if (text.get() != ',' || first < 1 || last < first || last > LEVEL_COUNT) {
            levels.clear();
            break;
        }
        for (int level = first; level <= last; ++level) {
            levels.insert(level);
        }
    }
    // Reading must have stopped at the end of the text; in "5,x" it stops at the x.
    if (levels.empty() || !text.eof()) {
        throw std::runtime_error(fmt::format("\"{}\" is no range of levels from 1 to {}", ranges, LEVEL_COUNT));
    }
    return {levels.begin(), levels.end()};
}
