/*
 * Sets up a slide of one second each way, and keeps the goal node that Layout binds for Initialize
 * to fill.
 */
#pragma once

#include "core/dialogs/BaseDialog.h"

/// Drops in with the level's goals before play begins.
class LevelIntroDialog : public BaseDialog {
public:
    // OutBack runs a little past the resting place and settles, and InBack mirrors that on the way
    // out.
    LevelIntroDialog()
        : BaseDialog({.animation = DialogAnimationType::MOVE_FROM_TOP,
                      .inTime = 1,
                      .outTime = 1,
                      .inEase = Ease::OutBack,
                      .outEase = Ease::InBack})
    {}

    void Initialize();

private:
    ui::Element Layout() override;
    void InAnimationStarted() override;
    void OutAnimationStarted() override;

    Ref<Node> goals;
};
