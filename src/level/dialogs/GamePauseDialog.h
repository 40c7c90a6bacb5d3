#pragma once

#include "core/dialogs/BaseDialog.h"

/// Switches sound and music during a level, and leads out of it.
class GamePauseDialog : public BaseDialog {
public:
    GamePauseDialog() : BaseDialog({.inTime = 0.2, .outTime = 0.2, .hidesOnBack = true}) {}

private:
    ui::Element Layout() override;
    void ExitGameClicked();
};
