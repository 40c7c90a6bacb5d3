/*
 * Measures what needs a fresh process, by starting this executable again and reading two numbers
 * from its standard output. RunProbe is the parent's side: it notes the time, spawns the child,
 * waits and parses. PlayProbe is the child's side: it does the work and prints the seconds since
 * that time and its peak memory. They agree on the probe's name, the clock's raw count and the
 * order of the two numbers, so these must change together.
 */
#include "app/StartGame.h"
#include "bench/Bench.h"
#include "engine/Engine.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/headless/TemporaryFolder.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>

extern char** environ; // NOLINT(readability-redundant-declaration)

namespace {

constexpr platform::Size WINDOW{1080, 1920};
constexpr std::uint64_t SEED = 1;
constexpr double FRAME = 1.0 / 60;

// Used in both directions: RunProbe puts the name on the command line and ProbeNamed compares
// against it. A new probe needs a case here and an entry in ProbeNamed's list.
const char* NameOf(Probe probe)
{
    switch (probe) {
    case Probe::BareWindow: return "bare-window";
    case Probe::GameStart: return "game-start";
    case Probe::GamePlay: return "game-play";
    }
    return "";
}

/// The most of this program's memory that has been resident, since it was started.
double PeakMegabytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The kernel gives this peak in kB, so a line with 204800 becomes 200. Parsing stops at
        // the blank before the unit.
        if (line.starts_with("VmHWM:")) {
            constexpr double KILOBYTES_PER_MEGABYTE = 1024;
            return std::stod(line.substr(line.find_first_of("0123456789"))) / KILOBYTES_PER_MEGABYTE;
        }
    }
    return 0;
}

/// Seconds since the moment that the bench noted on the steady clock, which all processes share, and the peak memory.
void Answer(std::int64_t since)
{
    // The count is in the steady clock's own ticks, which match because parent and child are the
    // same executable.
    const std::chrono::steady_clock::time_point start{std::chrono::steady_clock::duration(since)};
    fmt::print("{} {}\n", std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
               PeakMegabytes());
    std::fflush(stdout);
}

/// The first frame of the real game, as a player starts it, with nothing saved yet.
void StartTheGame(std::int64_t since)
{
    // Declared before the host that is given its path, so it is destroyed after it.
    const platform::TemporaryFolder home;
    platform::DesktopHost host({.size = WINDOW, .home = home.Path(), .backendUrl = "https://127.0.0.1:9"});
    Engine engine(host, SEED);
    StartGame();
    engine.Step(FRAME);
    engine.Draw();
    // Answers while engine and host are still alive, which keeps their destruction out of the
    // time.
    Answer(since);
}

} // namespace

ProbeResult RunProbe(Probe probe)
{
    // Both are measured without a display, and the same way.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // The link leads to the running binary itself, whatever the working directory or the name it
    // was called by.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::shared_ptr<std::FILE> answer(std::tmpfile(), [](std::FILE* file) { std::fclose(file); });
    if (!answer) {
        throw std::system_error(errno, std::generic_category(), "Cannot make a temporary file");
    }
    posix_spawn_file_actions_t actions{};
    posix_spawn_file_actions_init(&actions);
    // The child's standard output becomes the temporary file, so a long answer cannot block it
    // while the parent only waits.
    posix_spawn_file_actions_adddup2(&actions, fileno(answer.get()), STDOUT_FILENO);

    // Taken before the spawn, so loading the program counts as part of the start.
    const auto start = std::chrono::steady_clock::now();
    std::array<std::string, 6> words{"tumblix-dev", "bench",   "--probe",
                                     NameOf(probe), "--since", std::to_string(start.time_since_epoch().count())};
    // The additional element stays null and ends the list, as posix_spawn requires. The others
    // point into `words`, which must therefore live until the call.
    std::array<char*, words.size() + 1> arguments{};
    std::ranges::transform(words, arguments.begin(), [](std::string& word) { return word.data(); });
    pid_t child = 0;
    // Returns its error instead of setting errno. The environment passed on already holds the
    // video driver set above.
    const int error = posix_spawn(&child, self.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw std::system_error(error, std::generic_category(), "Cannot start the probe");
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) {
        throw std::system_error(errno, std::generic_category(), "Cannot wait for the probe");
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != EXIT_SUCCESS) {
        throw std::runtime_error(fmt::format("The {} probe failed", NameOf(probe)));
    }
    // The child wrote through the same file position and left it at the end.
    std::rewind(answer.get());
    ProbeResult result;
    if (std::fscanf(answer.get(), "%lf %lf", &result.seconds, &result.peakMegabytes) != 2) {
        throw std::runtime_error(fmt::format("The {} probe said nothing", NameOf(probe)));
    }
    return result;
}

std::optional<Probe> ProbeNamed(std::string_view name)
{
    for (const Probe probe : {Probe::BareWindow, Probe::GameStart, Probe::GamePlay}) {
        if (name == NameOf(probe)) {
            return probe;
        }
    }
    return std::nullopt;
}

void PlayProbe(Probe probe, std::int64_t since)
{
    switch (probe) {
    case Probe::BareWindow: platform::ShowBareWindow(WINDOW); break;
    // Has already answered from inside, before tearing down. Going on to the common answer would
    // print a second pair.
    case Probe::GameStart: StartTheGame(since); return;
    case Probe::GamePlay:
        // Played for their effect on peak memory; the frame times they return are dropped.
        DoubleStorm();
        WinPresentation();
        ScrollRanking();
        break;
    }
    Answer(since);
}
