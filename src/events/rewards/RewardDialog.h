#pragma once

#include "core/dialogs/BaseDialog.h"

/// A dialog that hands something over, and tells the menu when it has closed.
class RewardDialog : public BaseDialog {
protected:
    using BaseDialog::BaseDialog;

    /// True the first time only, so that however fast the taps come, they pay once.
    bool TakeClaim() { return !std::exchange(claimClicked, true); }
    bool IsClaimed() const { return claimClicked; }

    void OutAnimationEnded() override;

private:
    bool claimClicked = false;
};
