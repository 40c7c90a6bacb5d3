/*
 * Starts the app on the Driver and plays it to a point where a test can act. The save and the
 * options become Driver options, whose prepare hook fills each new host before the game runs on
 * it. The constructor then plays on to the terms of use or to the menu, by way of conditions
 * handed to Until.
 */
#include "support/Game.h"

#include "app/StartGame.h"
#include "core/app/ApplicationManager.h"
#include "core/app/Loading.h"
#include "core/input/Controls.h"

namespace {

Driver::Options DriverOptions(const Save& save, const GameOptions& game)
{
    Driver::Options options;
    options.launch.size = game.size;
    options.launch.profile = game.profile;
    options.launch.developer = game.developer;
    options.launch.home = game.home;
    options.launch.backendUrl = game.backendUrl;
    options.launch.caFile = game.caFile;
    options.seed = game.seed;
    options.draws = game.draws;
    // A restart carries on with the date and the stored values that the run before it left.
    options.prepare = [save, game, first = std::make_shared<bool>(true)](platform::HeadlessHost& host) {
        // The flag sits behind a shared_ptr so that the const closure can change it and its copies
        // agree on it. The clock is set first, because the save's relative dates are counted from
        // it.
        if (std::exchange(*first, false)) {
            host.TestClock().SetLocalNow(game.date);
            save.WriteTo(*host.preferences);
        }
        if (game.prepare) {
            game.prepare(host);
        }
    };
    return options;
}

bool IsUncovered()
{
    // A missing Loading or Controls counts as covered, so the waits go on instead of following a
    // null pointer.
    return Loading::Instance && !Loading::Instance->IsShown() && Controls::Instance && !Controls::IsInputLocked();
}

} // namespace

Game::Game(const Save& save, const GameOptions& options) : Driver(StartGame, DriverOptions(save, options))
{
    if (!options.boots) {
        return;
    }
    if (save.IsFresh()) {
        UntilShown("TermsOfUse");
        return;
    }
    UntilMenu();
    if (!options.keepsPopUps) {
        DismissDialogs();
    }
}

void Game::UntilMenu()
{
    Until([] { return IsUncovered() && ApplicationManager::IsMenuScene(); });
}

void Game::UntilGameScene()
{
    Until([] { return IsUncovered() && ApplicationManager::IsGameScene(); });
}

void Game::DismissDialogs()
{
    constexpr double DIMMING_FADE = 0.4;
    // The queue is emptied before the hide, so that no waiting dialog can take the place of the
    // hidden one. Returning false has the condition tested again, which also closes a dialog that
    // opened during the fade.
    Until([this] {
        if (!Dialog()) {
            return true;
        }
        DialogManager::Instance->ClearQueue();
        Dialog()->Hide(true);
        Advance(DIMMING_FADE);
        return false;
    });
}

void Game::UntilNoDialog(double limit)
{
    Until([this] { return !Dialog(); }, limit);
}
