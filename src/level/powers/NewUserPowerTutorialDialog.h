#pragma once

#include "level/tutorials/TutorialDialog.h"

class UserPowerButton;

/// Points at the power that this level unlocks, and then has the player use it.
class NewUserPowerTutorialDialog : public TutorialDialog {
public:
    NewUserPowerTutorialDialog() : TutorialDialog(0.6, 0) {}

    void Initialize();

private:
    ui::Element Layout() override;
    void InAnimationStarted() override;
    void OnHide() override;
    void ContinueClicked();

    Ref<UserPowerButton> currentPowerButton;
    Ref<Image> picture;
    Ref<Text> infoText;
    Ref<Node> arrow;
};
