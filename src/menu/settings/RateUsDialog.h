#pragma once

#include "core/dialogs/BaseDialog.h"

/// Asks for a rating. Closing it stores nothing, so that the menu asks again later.
class RateUsDialog : public BaseDialog {
public:
    RateUsDialog() : BaseDialog({.inTime = 0.3, .outTime = 0.1}) {}

private:
    ui::Element Layout() override;
    ui::Element Star(int index);
    void RateClicked();
};
