#pragma once

#include "level/tutorials/TutorialDialog.h"

/// Points at the menu's level button, the first time that the player sees it, wherever the pager takes the button.
class LevelButtonTutorialDialog : public TutorialDialog {
public:
    /// The button is lifted over the dimming for as long as the dialog is shown. `press` does what a tap on it does.
    void Initialize(Node& button, Action press);

private:
    ui::Element Layout() override;
    void InAnimationStarted() override;
    void Update() override;
    void OnHide() override;
    void FollowButton();
    void Clicked();

    Ref<Node> levelButton;
    Action pressLevelButton;
    Ref<Node> target;
    Ref<Node> arrow;
};
