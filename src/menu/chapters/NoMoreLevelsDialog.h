#pragma once

#include "core/dialogs/BaseDialog.h"

/// Tells a player that the Heaven Trial has no further stage.
class NoMoreLevelsDialog : public BaseDialog {
public:
    NoMoreLevelsDialog() : BaseDialog({.inTime = 0.3, .outTime = 0.1}) {}

private:
    ui::Element Layout() override;
};
