#pragma once

#include "core/dialogs/BaseDialog.h"

/// Asks before a level is left, which costs a life but counts no attempt.
class GameExitDialog : public BaseDialog {
public:
    GameExitDialog() : BaseDialog({.inTime = 0.3, .outTime = 0.1, .hidesOnBack = true}) {}

private:
    ui::Element Layout() override;
    void ExitGameClicked();
};
