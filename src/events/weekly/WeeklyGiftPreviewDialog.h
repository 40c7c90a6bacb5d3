#pragma once

#include "core/dialogs/BaseDialog.h"

/// Shows how many of the seven days have passed, and leads into the gift on the last.
class WeeklyGiftPreviewDialog : public BaseDialog {
public:
    WeeklyGiftPreviewDialog() : BaseDialog({.inTime = 0.3, .outTime = 0.1}) {}

private:
    ui::Element Layout() override;
    void ContinueClicked();
};
