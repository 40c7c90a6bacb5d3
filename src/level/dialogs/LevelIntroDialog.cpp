/*
 * Shows the level's goals in a window that slides in and out with a swish each way. Layout binds
 * the goal area and Initialize fills it from the current level's data, which must be there by
 * then.
 */
#include "level/dialogs/LevelIntroDialog.h"

#include "core/audio/AudioManager.h"
#include "core/kit/Kit.h"
#include "level/LevelManager.h"
#include "level/objectives/GoalRow.h"

ui::Element LevelIntroDialog::Layout()
{
    return ui::Stack({
                         kit::Rays(1000).At(0, 230),
                         kit::Icon("pictures/mascot_happy", 340).At(0, 400),
                         kit::Window("Goal", {GoalRow::Area(240).Bind(goals), kit::Heading("Collect them all!")}),
                     })
        .Fill();
}

void LevelIntroDialog::Initialize()
{
    GoalRow::Fill(*goals, LevelManager::Instance->CurrentLevelData().objectives);
}

void LevelIntroDialog::InAnimationStarted()
{
    BaseDialog::InAnimationStarted();
    AudioManager::Instance->Play(FxType::GAME_LEVELINTRO_SWISH1);
}

void LevelIntroDialog::OutAnimationStarted()
{
    BaseDialog::OutAnimationStarted();
    // Ease::InBack first draws the window back a little, so the swish waits for 0.4 of the 1
    // second that the exit takes.
    Timeline().At(0.4, [] { AudioManager::Instance->Play(FxType::GAME_LEVELINTRO_SWISH2); });
}
