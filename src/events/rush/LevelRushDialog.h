#pragma once

#include "core/dialogs/BaseDialog.h"

/// Explains the Trophy Rush, with the stage that the player has reached lit up.
class LevelRushDialog : public BaseDialog {
public:
    LevelRushDialog() : BaseDialog({.inTime = 0.2, .outTime = 0.1, .hidesOnBack = true}) {}

private:
    ui::Element Layout() override;
    void InAnimationStarted() override;
    void OnLevelRushStateChanged();

    Ref<Text> timeText;
    Ref<Text> descriptionText;
};
