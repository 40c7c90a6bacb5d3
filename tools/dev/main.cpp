/*
 * Offers each row of a command table as a subcommand, parses the arguments and runs the chosen
 * one, whose result becomes the exit status. A row's declare function adds its options to the
 * subcommand and returns the work to be run after parsing.
 */
#include "Commands.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace {

struct Entry {
    const char* name;
    const char* description;
    Command (*declare)(CLI::App&);
};

constexpr Entry COMMANDS[] = {
    {"gallery", "Render the game's screens to PNG files, and check their layout", DeclareGallery},
    {"levels", "Make the level files from their designs, and check them", DeclareLevels},
    {"monkey", "Play the game at random against its server, and look for faults", DeclareMonkey},
    {"playtest", "Have an automatic player play the levels", DeclarePlaytest},
    {"strips", "Film the shows of the board frame by frame, and check that they leave nothing behind", DeclareStrips},
    {"load", "Measure the backend under load, on loopback", DeclareLoad},
    {"bench", "Measure the game's frames, start-up, loading and memory against their targets", DeclareBench},
};

} // namespace

int main(int argc, char** argv)
try {
    CLI::App app("Tools for the developers of Tumblix Crush", "tumblix-dev");
    // Exactly one subcommand must be given, so the `front()` below has something to return.
    app.require_subcommand(1);
    std::map<const CLI::App*, Command> commands;
    for (const Entry& entry : COMMANDS) {
        CLI::App* subcommand = app.add_subcommand(entry.name, entry.description);
        commands[subcommand] = entry.declare(*subcommand);
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for a request for help; `exit` prints the right text and gives the
        // status for either case.
        return app.exit(error);
    }
    return commands.at(app.get_subcommands().front())();
} catch (const std::exception& error) {
    fmt::print(stderr, "tumblix-dev: {}\n", error.what());
    return 1;
}
