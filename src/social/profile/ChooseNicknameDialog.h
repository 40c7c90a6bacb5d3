#pragma once

#include "social/profile/ProfileChangeDialog.h"

class TextField;

/// Changes the name under which others see the player.
class ChooseNicknameDialog : public ProfileChangeDialog {
public:
    ChooseNicknameDialog() : ProfileChangeDialog(70) {}

private:
    ui::Element Layout() override;
    void OnAwake() override;
    void ToggleLoading(bool toggle) override;
    void ContinueClicked();

    Ref<Node> buttonWrapper;
    Ref<TextField> textInput;
};
