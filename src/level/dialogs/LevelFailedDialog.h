#pragma once

#include "level/dialogs/LevelStartDialog.h"

class ButtonBase;

/// After a loss: another attempt in the same scene, or the menu.
class LevelFailedDialog : public LevelStartDialog {
public:
    LevelFailedDialog();

    /// Shows a new one without its sound, for the dialogs that it gave way to.
    static void Reopen();

    bool playInitialSound = true;

    void Initialize();

private:
    ui::Element Layout() override;
    void InAnimationStarted() override;
    void OnHide() override;
    void StartLevel() override;
    void ExitClicked();

    Ref<Text> title;
    Ref<Node> goals;
    Ref<ButtonBase> exitButton;
};
