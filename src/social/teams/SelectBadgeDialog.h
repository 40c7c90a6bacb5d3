#pragma once

#include "core/dialogs/BaseDialog.h"

/// The picker of a new team's badge.
class SelectBadgeDialog : public BaseDialog {
public:
    SelectBadgeDialog() : BaseDialog({.inTime = 0.2, .outTime = 0.1, .hidesOnBack = true}) {}

    /// The callback gets the chosen badge's `iconID`, and is not called without a choice.
    void Initialize(std::function<void(int)> onSelected) { onFlagSelected = std::move(onSelected); }

private:
    ui::Element Layout() override;
    void OnBadgeClicked(int iconID);

    std::function<void(int)> onFlagSelected;
};
