/*
 * Builds the pause window with its sound and music switches. Resume only hides it, and Exit hands
 * over to GameExitDialog, which asks again and does the leaving itself.
 */
#include "level/dialogs/GamePauseDialog.h"

#include "core/dialogs/DialogManager.h"
#include "core/kit/Kit.h"
#include "core/motion/Decorations.h"
#include "core/widgets/AudioSwitches.h"
#include "level/dialogs/GameExitDialog.h"

ui::Element GamePauseDialog::Layout()
{
    return kit::Window(
               "Paused",
               {
                   ui::Row({
                               AudioSwitches::SoundButton(),
                               kit::Icon("pictures/mascot_sleeping", 300).With<FloatingWarpAnimation>(),
                               AudioSwitches::MusicButton(),
                           })
                       .Gap(30),
                   ui::Row(
                       {
                           kit::Button("Exit", Tone::Red).Width(340).OnClick(this, &GamePauseDialog::ExitGameClicked),
                           kit::Button("Resume").OnClick(this, [this] { Hide(); }),
                       })
                       .Gap(24),
               })
        .Add(CloseButton());
}

void GamePauseDialog::ExitGameClicked()
{
    // The pause window gives way before the question opens. Choosing to stay there does not bring
    // this window back, so the player returns straight to the level.
    Hide();
    DialogManager::Show<GameExitDialog>();
}
