/*
 * Starts the server program as a child process, waits for the file in which it announces its
 * address, and reads the port from it. The process id is the state that matters: it is nonzero
 * only while there is a child to signal and to reap.
 */
#include "support/server/ServerProcess.h"

#include "server/Files.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

pid_t SpawnProgram(std::vector<std::string> arguments, const posix_spawn_file_actions_t& actions)
{
    std::vector<char*> pointers;
    for (std::string& argument : arguments) {
        pointers.push_back(argument.data());
    }
    // The argument list of a new process must end with a null pointer.
    pointers.push_back(nullptr);
    pid_t id = 0;
    // `posix_spawn` does not search `PATH`, so the first argument must be the program's path.
    return posix_spawn(&id, pointers[0], &actions, nullptr, pointers.data(), environ) == 0 ? id : 0;
}

std::vector<std::string> StorageArguments(const server::StorageSettings& storage)
{
    if (storage.engine == server::Engine::Sqlite) {
        return {"--engine", "sqlite"};
    }
    return {"--engine", "postgresql", "--connection", storage.connection};
}

ServerProcess::ServerProcess(const std::filesystem::path& program, const std::filesystem::path& home,
                             const server::StorageSettings& storage)
    : home(home)
{
    const auto address = home / "server.url";
    // A file left by an earlier run in this home would be taken for the new server's address.
    remove(address);
    std::vector<std::string> arguments{program.string(), "--home", home.string(), "--port", "0"};
    std::ranges::copy(StorageArguments(storage), std::back_inserter(arguments));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    id = SpawnProgram(std::move(arguments), actions);
    posix_spawn_file_actions_destroy(&actions);
    for (; !exists(address); std::this_thread::sleep_for(std::chrono::milliseconds{10})) {
        // With `WNOHANG`, `waitpid` answers 0 while the child still runs; anything else means that
        // there is nothing left to wait for.
        if (id == 0 || waitpid(id, nullptr, WNOHANG) != 0) {
            id = 0;
            throw std::runtime_error("the server did not start");
        }
    }
    const std::string url = server::ReadFile(address);
    // The last colon is the one before the port, and `stoi` stops at whatever follows the digits.
    port = std::stoi(url.substr(url.rfind(':') + 1));
}

int ServerProcess::End(int signal)
{
    int status = -1;
    // Clearing the id first makes a second call, such as the destructor's, send no signal and
    // answer -1.
    if (const pid_t running = std::exchange(id, 0)) {
        kill(running, signal);
        waitpid(running, &status, 0);
    }
    return status;
}
