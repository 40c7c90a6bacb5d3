/*
 * Builds the window that confirms leaving a level, and carries out the exit. The layout picks its
 * icon and its warning by whether lives are infinite at that moment. Stay only hides the dialog,
 * while Exit updates the player's state, starts the menu scene and then hides.
 */
#include "level/dialogs/GameExitDialog.h"

#include "core/app/ApplicationManager.h"
#include "core/kit/Kit.h"
#include "core/motion/Decorations.h"
#include "player/PlayerData.h"

ui::Element GameExitDialog::Layout()
{
    const bool costsLife = !PlayerData::Instance->InfiniteLivesEnabled();
    return kit::Window(
               "Exit level?",
               {
                   ui::Row({
                       kit::Icon("pictures/mascot_sad", 300),
                       kit::Icon(costsLife ? "icons/heart_broken" : "icons/heart_infinite", 220)
                           .With<FloatingWarpAnimation>(),
                   }),
                   kit::Paragraph(costsLife ? "You will lose a life!" : "You will lose your progress in this level!",
                                  56),
                   ui::Row(
                       {
                           kit::Button("Exit", Tone::Red).Width(340).OnClick(this, &GameExitDialog::ExitGameClicked),
                           kit::Button("Stay").OnClick(this, [this] { Hide(); }),
                       })
                       .Gap(24),
               })
        .Add(CloseButton());
}

void GameExitDialog::ExitGameClicked()
{
    PlayerData& player = *PlayerData::Instance;
    // The player's state is settled before the menu scene is asked for, so the menu does not start
    // while the level is still marked as in progress.
    player.SetIsGameInProgress(false);
    player.SetLevelRushState(0);
    player.DecreaseHealth();
    ApplicationManager::Instance->StartMenuScene();
    Hide();
}
