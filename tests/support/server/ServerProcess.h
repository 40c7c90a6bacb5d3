#pragma once

#include "server/storage/Connection.h"
#include "support/server/TestPlayer.h"

#include <spawn.h>
#include <sys/types.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

/// The real program, in a process of its own, on a free loopback port of its own home. Its standard output is thrown
/// away, and its errors go to the test's.
class ServerProcess {
public:
    /// Waits until it serves; throws if it stops first. The SQLite file of the default storage is in the home.
    ServerProcess(const std::filesystem::path& program, const std::filesystem::path& home,
                  const server::StorageSettings& storage = {});
    ~ServerProcess() { End(SIGKILL); }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    int Port() const { return port; }
    std::filesystem::path CaFile() const { return home / "certificate.pem"; }
    TestPlayer Connect() const { return {port, CaFile()}; }

    /// Answers the wait status, which is 0 for a clean exit.
    int End(int signal);

private:
    std::filesystem::path home;
    pid_t id = 0;
    int port = 0;
};

/// The flags that put the program on this storage: "--engine", and "--connection" for PostgreSQL.
std::vector<std::string> StorageArguments(const server::StorageSettings& storage);

/// Starts a program, the first argument, without a shell and with the test's environment. Answers its id, or 0 when it
/// could not be started.
pid_t SpawnProgram(std::vector<std::string> arguments, const posix_spawn_file_actions_t& actions);
