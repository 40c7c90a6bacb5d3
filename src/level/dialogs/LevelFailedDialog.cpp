/*
 * Shows the lost level's name and goals, and offers another try or the menu. Layout binds the
 * nodes that Initialize then fills from the stored result, and LevelStartDialog supplies the
 * boosters, the play row and the ad button. A click on play goes through the checks there and
 * comes back to StartLevel here, which restarts the game scene.
 */
#include "level/dialogs/LevelFailedDialog.h"

#include "core/app/ApplicationManager.h"
#include "core/audio/AudioManager.h"
#include "core/dialogs/DialogManager.h"
#include "core/kit/Kit.h"
#include "core/motion/Decorations.h"
#include "core/widgets/ButtonBase.h"
#include "engine/text/Text.h"
#include "level/GameManager.h"
#include "level/LevelManager.h"
#include "level/objectives/GoalRow.h"
#include "player/PlayerData.h"

LevelFailedDialog::LevelFailedDialog()
    : LevelStartDialog({.inTime = 0.3, .outTime = 0}, BoosterDialogOpenedFrom::LEVEL_FAILED_DIALOG)
{}

void LevelFailedDialog::Reopen()
{
    // The flag is cleared on the dialog that Show returns, so it counts only because
    // InAnimationStarted reads it later.
    DialogManager::Show<LevelFailedDialog>().playInitialSound = false;
}

ui::Element LevelFailedDialog::Layout()
{
    return kit::Window(kit::Ribbon("").Bind(title),
                       {
                           ui::Row({
                                       kit::Icon("pictures/mascot_sad", 200).With<FloatingWarpAnimation>(),
                                       kit::Heading("Level failed!", 72),
                                       kit::Icon("icons/heart_broken", 120),
                                   })
                               .Gap(24),
                           GoalRow::Area(180).Bind(goals),
                           Boosters(),
                           PlayRow("Try Again"),
                       })
        .Add(kit::CloseButton().Bind(exitButton).OnClick(this, &LevelFailedDialog::ExitClicked))
        .Add(PlayWithAdButton())
        .Margin({.bottom = 150});
}

void LevelFailedDialog::Initialize()
{
    // The result of the ended level must be in place before this runs.
    const LevelEndedData& result = *LevelManager::Instance->levelEndedData;
    title->SetText(result.levelName);
    GoalRow::Fill(*goals, result.levelObjectives);
    // Unlike in LevelPrepareDialog, the offer has no countdown here.
    if (IsAdOfferAllowed()) {
        ShowAdOffer();
    }
}

void LevelFailedDialog::InAnimationStarted()
{
    LevelStartDialog::InAnimationStarted();
    if (playInitialSound) {
        AudioManager::Instance->Play(FxType::GAME_LEVELFAILED);
    }
}

void LevelFailedDialog::OnHide()
{
    // PlayClicked starts the level before it hides the dialog, so a late click on exit could
    // otherwise ask for the menu on top of the restart.
    exitButton->SetButtonEnabled(false);
}

void LevelFailedDialog::StartLevel()
{
    // Both powers are read again for the new attempt, since either may have changed during the
    // last one.
    GameManager::CookiePowerActive = PlayerData::Instance->CookiePowerEnabled();
    GameManager::BoltPowerActive = PlayerData::Instance->BoltPowerEnabled();
    ApplicationManager::Instance->RestartGameScene();
}

void LevelFailedDialog::ExitClicked()
{
    // Disabled first, so that a second click cannot ask for the menu scene again.
    exitButton->SetButtonEnabled(false);
    ApplicationManager::Instance->StartMenuScene();
}
