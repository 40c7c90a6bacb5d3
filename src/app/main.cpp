/*
 * Reads the command line, sets up the window and the engine, and runs the game until the engine
 * returns. Failures that arrive as standard exceptions become a message and a failing exit code.
 */
#include "app/StartGame.h"
#include "engine/Engine.h"
#include "engine/draw/SpriteImage.h"
#include "platform/desktop/DesktopHost.h"

#include <fmt/core.h>

#include <cstdlib>
#include <random>

namespace {

void DressWindow(platform::Host& host)
{
    host.window->SetTitle("Tumblix Crush");
    if (const auto icon = LoadSpriteImage("pictures/app_icon")) {
        host.window->SetIcon(*icon);
    }
}

// The engine is declared after the host it uses, so it is destroyed first. Without a seed in the
// options, a random one is drawn.
void Play(const platform::LaunchOptions& options)
{
    platform::DesktopHost host(options);
    Engine engine(host, options.seed.value_or(std::random_device()()));
    DressWindow(host);
    StartGame();
    engine.Run();
}

} // namespace

int main(int argc, char** argv)
{
    const auto commandLine = platform::CommandLine::Parse(argc, argv);
    // An exit code here means that there is nothing to play, so no window is opened.
    if (commandLine.exitCode) {
        return *commandLine.exitCode;
    }
    try {
        Play(commandLine.options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tumblix: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
