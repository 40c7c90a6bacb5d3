/*
 * Runs the server from the command line, or copies an SQLite database into PostgreSQL and stops.
 * The flags are parsed and laid over the loaded settings, and the result goes to one of the two
 * jobs. Serving holds the main thread until a stop signal comes, while a standard exception from
 * either job ends in a line on stderr and a failing exit code.
 */
#include "server/Server.h"
#include "server/storage/SqliteImport.h"

#include <CLI/CLI.hpp>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

namespace {

// An empty optional means that the flag was not given, which is different from a given value such
// as port 0 or an empty connection string.
struct Flags {
    std::string home;
    std::string settings;
    std::optional<std::string> address;
    std::optional<int> port;
    std::optional<std::string> engine;
    std::optional<std::string> connection;
    std::filesystem::path importFrom;
    bool standInIdentity = false;
};

server::Config Configure(const Flags& flags)
{
    server::Config config = server::Config::Load(flags.home, flags.settings);
    config.network.address = flags.address.value_or(config.network.address);
    config.network.port = flags.port.value_or(config.network.port);
    // The flag can only turn this on: leaving it out does not overrule settings that say true.
    config.standInIdentity = config.standInIdentity || flags.standInIdentity;
    if (flags.engine) {
        // The parser admits two engine names only; value() would throw if EngineNamed did not know
        // the one given.
        config.storage.engine = server::EngineNamed(*flags.engine).value();
    }
    config.storage.connection = flags.connection.value_or(config.storage.connection);
    return config;
}

void PrepareProcess()
{
    // Files created from here on get no rights for group or others, so this must run before the
    // server makes its own.
    umask(S_IRWXG | S_IRWXO);
    // Writing to a connection that the peer has closed would otherwise kill the process; now the
    // write fails with an error instead.
    std::signal(SIGPIPE, SIG_IGN);
    // Each connection takes a file descriptor, so the soft limit is raised to the hard one, which
    // needs no privilege. If that fails, the server goes on with the limit it has.
    if (rlimit files{}; getrlimit(RLIMIT_NOFILE, &files) == 0) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
}

/// Call it before any thread starts, so that all inherit the mask and only `sigwait` takes the signals.
sigset_t BlockStopSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void PrintLine(std::string_view line)
{
    server::WriteLine(stdout, line);
}

void Serve(const server::Config& config)
{
    PrepareProcess();
    const sigset_t stopSignals = BlockStopSignals();
    const server::Server backend{config, server::SystemTime, PrintLine};
    PrintLine(
        fmt::format("Listening at {} with the certificate {}", backend.Url(), backend.CertificateFile().string()));
    if (config.standInIdentity) {
        PrintLine("The stand-in identity provider is on: its accounts have no passwords");
    }
    int received = 0;
    // A stop signal that came during the start is still pending, and ends the wait at once. On
    // return the backend is destroyed, so main prints "Stopped" only after that.
    sigwait(&stopSignals, &received);
}

void Import(const std::filesystem::path& file, const server::Config& config)
{
    if (config.storage.engine != server::Engine::Postgresql) {
        throw std::runtime_error("--import-sqlite copies into PostgreSQL: choose it with --engine postgresql or the "
                                 "settings");
    }
    const auto leftOut = server::ImportSqlite(file, config.storage, PrintLine);
    PrintLine(leftOut.empty() ? fmt::format("Copied {} whole", file.string())
                              : fmt::format("Copied {} but for the tables {}, which this server does not keep",
                                            file.string(), fmt::join(leftOut, ", ")));
}

} // namespace

int main(int argc, char** argv)
{
    Flags flags;
    CLI::App app{"The backend of Tumblix Crush", "tumblix-server"};
    app.add_option("--home", flags.home, "The folder for all the server's files")->required();
    app.add_option("--config", flags.settings, "The settings file [server.toml in the home, if there is one]");
    app.add_option("--address", flags.address, "The address to listen on [127.0.0.1]");
    app.add_option("--port", flags.port, "The port to listen on; 0 picks a free one [8443]")
        ->check(CLI::Range(0, 65535));
    app.add_option("--engine", flags.engine, "The database's engine [sqlite]")
        ->check(CLI::IsMember({"sqlite", "postgresql"}));
    app.add_option("--connection", flags.connection,
                   "PostgreSQL's libpq connection string or URI; empty takes libpq's PG* variables");
    app.add_flag("--stand-in-identity", flags.standInIdentity, "Offer test accounts for the social login");
    app.add_option("--import-sqlite", flags.importFrom,
                   "Copy this SQLite database into the empty PostgreSQL one of the settings, and stop");
    // The macro itself returns from main on a bad flag or on --help, with the exit code that CLI11
    // chooses, so nothing below runs then.
    CLI11_PARSE(app, argc, argv);

    try {
        const server::Config config = Configure(flags);
        if (!flags.importFrom.empty()) {
            Import(flags.importFrom, config);
            return EXIT_SUCCESS;
        }
        Serve(config);
        PrintLine("Stopped");
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tumblix-server: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
