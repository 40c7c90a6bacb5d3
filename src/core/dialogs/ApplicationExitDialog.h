#pragma once

#include "core/dialogs/BaseDialog.h"

/// What the back key opens in the idle menu.
class ApplicationExitDialog : public BaseDialog {
public:
    ApplicationExitDialog() : BaseDialog({.inTime = 0.3, .outTime = 0.1, .hidesOnBack = true}) {}

private:
    ui::Element Layout() override;
    void ExitApplicationClicked();
};
