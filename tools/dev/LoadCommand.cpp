#include "Commands.h"
#include "load/Load.h"

#include <CLI/CLI.hpp>

Command DeclareLoad(CLI::App& app)
{
    const auto options = std::make_shared<LoadOptions>();
    app.option_defaults()->always_capture_default();
    app.add_option("--players", options->players, "How many players to seed")->check(CLI::PositiveNumber);
    app.add_option("--connections", options->connections, "How many to keep open")->check(CLI::PositiveNumber);
    app.add_option("--seconds", options->seconds, "The length of each scenario")->check(CLI::PositiveNumber);
    app.add_flag("--json", options->json, "Print JSON instead of a table");
    return [options] { return RunLoad(*options); };
}
