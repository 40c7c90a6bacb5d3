/*
 * Runs a power from the tap on its button to the tap on its target. A click either explains the
 * lock, cancels the current aiming, offers the power for sale or starts aiming, which lights up
 * the button, opens the dialog and brings the board's objects to the front. A tile tap then fires
 * the power. Whether aiming is on is held solely in currentButton, and CancelUserPower undoes what
 * starting set up, also when the power is fired.
 */
#include "level/powers/UserPowerManager.h"

#include "board/GameBoard.h"
#include "board/objects/Collectables.h"
#include "core/app/ApplicationManager.h"
#include "core/audio/AudioManager.h"
#include "core/dialogs/DialogManager.h"
#include "core/screen/TransformUtils.h"
#include "core/util/RegisterInstance.h"
#include "level/GameManager.h"
#include "level/LevelManager.h"
#include "level/boosters/BuyBoosterDialog.h"
#include "level/hud/Hud.h"
#include "level/powers/UserPowerButton.h"
#include "level/powers/UserPowerDialog.h"
#include "level/powers/UserPowerInfo.h"
#include "player/PlayerData.h"

void UserPowerManager::Build()
{
    constexpr float FIRST_X = -420;
    constexpr float PITCH = 200;
    // The index serves as the power's type and as its place in the array, which GetButton relies
    // on. The tiles stand at -420, -220, -20 and 180.
    for (int index = 0; index < USER_POWER_TYPE_COUNT; ++index) {
        const auto type = static_cast<UserPowerType>(index);
        Node& tile =
            ui::Mount(GetNode(), Hud::BottomTile(FIRST_X + PITCH * index, 172, Tone::Purple).Name(NameOf(type)));
        buttons[index] = tile.Add<UserPowerButton>(type);
    }
}

void UserPowerManager::OnCreated()
{
    RegisterInstance(this, SecondInstance::IS_DESTROYED);
}

void UserPowerManager::Initialize()
{
    for (const auto& button : buttons) {
        // A power opens on its unlock level itself: with an UnlockLevel of 5 it is locked on level
        // 4 and free on level 5.
        button->SetLocked(LevelManager::GetCurrentLevelNumber() <
                          UserPowerInfo::Of(button->userPowerType).UnlockLevel());
    }
    ReloadBoostersCounts();
}

void UserPowerManager::ReloadBoostersCounts()
{
    for (const auto& button : buttons) {
        button->SetCount(PlayerData::Instance->GetUserPowerCount(button->userPowerType));
    }
}

void UserPowerManager::UserPowerButtonClicked(UserPowerButton& button)
{
    if (button.IsLocked()) {
        ApplicationManager::AnimateTxt("This Power is locked. Complete levels to unlock it!",
                                       TransformUtils::PercentToXY(50, 15));
        return;
    }
    // During aiming a tap on any unlocked button cancels, even on another power's. This comes
    // before the test for accepted moves, so that aiming can be ended whatever that test says.
    if (IsAiming()) {
        AudioManager::Instance->Play(FxType::UI_BUTTON_CLICK);
        CancelUserPower();
        return;
    }
    if (!GameManager::Instance->AcceptsMoves()) {
        return;
    }
    if (PlayerData::Instance->GetUserPowerCount(button.userPowerType) > 0) {
        StartUserPowerSelection(button, false);
    } else {
        DialogManager::Show<BuyBoosterDialog>(BoosterDialogOpenedFrom::USER_POWER_CLICK,
                                              BuyBoosterDialog::TypeOf(button.userPowerType));
    }
}

// Checks neither lock nor stock; that is up to the caller.
void UserPowerManager::StartUserPowerSelection(UserPowerButton& button, bool tutorialMode)
{
    AudioManager::Instance->Play(FxType::USER_POWER_BUTTON_CLICK);
    currentButton = button;
    button.ToggleAnimation(true);
    userPowerDialog = DialogManager::Show<UserPowerDialog>(button.userPowerType, tutorialMode);
    GameBoard::Instance->BringObjectsToFront();
}

void UserPowerManager::CancelUserPower()
{
    if (!IsAiming()) {
        return;
    }
    // Clears the button before the rest is undone, so IsAiming is already false if one of the
    // calls below leads back here.
    std::exchange(currentButton, nullptr)->ToggleAnimation(false);
    GameBoard::Instance->ResetObjectsSortingOrders();
    if (userPowerDialog) {
        userPowerDialog->Hide();
    }
    DialogLayer::Instance->dialogBackground->FadeOut(0.1);
}

void UserPowerManager::ProcessClickedTile(BoardTile* tile)
{
    if (!IsAiming() || !tile || !tile->GetBoardObject()) {
        return;
    }
    // Birds are no targets. The bird shakes and aiming goes on, so the player can pick another
    // tile.
    if (tile->GetObject<BoardObject_Bird>()) {
        tile->GetBoardObject()->Shake();
        return;
    }
    // Read before cancelling, which clears currentButton.
    const UserPowerType type = currentButton->userPowerType;
    CancelUserPower();
    GameBoard::Instance->SpawnUserPower(*tile, type);
    // Comes after the spawn, so the badges show the stock as it stands by then.
    ReloadBoostersCounts();
}
