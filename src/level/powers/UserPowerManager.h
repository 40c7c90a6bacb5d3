#pragma once

#include "core/types/UserPowerType.h"
#include "engine/Core.h"

class BoardTile;
class UserPowerButton;
class UserPowerDialog;

/// The four power buttons, and the aiming between the tap on one and the tap on the board. Its node covers the screen.
class UserPowerManager : public Component {
public:
    static inline Ref<UserPowerManager> Instance;

    /// Locks the powers that the player has not reached.
    void Initialize();
    void ReloadBoostersCounts();
    UserPowerButton& GetButton(UserPowerType type) const { return *buttons[static_cast<std::size_t>(type)]; }

    void UserPowerButtonClicked(UserPowerButton& button);
    void StartUserPowerSelection(UserPowerButton& button, bool tutorialMode);
    /// Does nothing unless a power is being aimed.
    void CancelUserPower();
    /// Fires the power that is being aimed, if the tile holds a target for it.
    void ProcessClickedTile(BoardTile* tile);
    bool IsAiming() const { return currentButton; }

private:
    void Build() override;
    void OnCreated() override;

    std::array<Ref<UserPowerButton>, USER_POWER_TYPE_COUNT> buttons;
    Ref<UserPowerButton> currentButton;
    Ref<UserPowerDialog> userPowerDialog;
};
