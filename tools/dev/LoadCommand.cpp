/*
 * Binds each command-line option to a field of one shared LoadOptions and returns a closure that
 * passes them to RunLoad. Nothing runs here: the parser fills the fields later, so the returned
 * command must be called after parsing.
 */
#include "Commands.h"
#include "load/Load.h"

#include <CLI/CLI.hpp>

Command DeclareLoad(CLI::App& app)
{
    // CLI11 keeps only references to these fields, so the returned closure's shared ownership is
    // what keeps them alive until parsing is done.
    const auto options = std::make_shared<LoadOptions>();
    // Must precede the options, since each one takes over the defaults as it is added. Capturing
    // them lets the help show the values LoadOptions starts with.
    app.option_defaults()->always_capture_default();
    app.add_option("--players", options->players, "How many players to seed")->check(CLI::PositiveNumber);
    app.add_option("--connections", options->connections, "How many to keep open")->check(CLI::PositiveNumber);
    app.add_option("--seconds", options->seconds, "The length of each scenario")->check(CLI::PositiveNumber);
    app.add_option("--engine", options->engine, "Where the servers keep the data")
        ->check(CLI::IsMember({"sqlite", "postgresql"}));
    app.add_option(
        "--connection", options->connection,
        "For postgresql: a libpq connection string or URI for the server on which a scratch database is made; "
        "empty uses libpq's PG* environment variables");
    app.add_option("--nodes", options->nodes, "How many server processes share the database")
        ->check(CLI::PositiveNumber);
    app.add_option("--balancer", options->balancer, "haproxy's configuration, to put it in front of the nodes")
        ->check(CLI::ExistingFile);
    app.add_option("--kill-one-at", options->killOneAt,
                   "Run the mixed scenario alone through the balancer and kill a node this many seconds into it")
        ->check(CLI::PositiveNumber);
    app.add_option("--restart-at", options->restartAt, "When the killed node starts again")->check(CLI::PositiveNumber);
    app.add_flag("--json", options->json, "Print JSON instead of a table");
    return [options] { return RunLoad(*options); };
}
