#pragma once

#include "core/dialogs/BaseDialog.h"

/// Starts the login on the social network, and stays until that has had any outcome.
class FacebookConnectingDialog : public BaseDialog {
public:
    FacebookConnectingDialog() : BaseDialog({.animation = DialogAnimationType::FADE, .inTime = 0.2, .outTime = 0.2}) {}

private:
    ui::Element Layout() override;
    void OnAwake() override;
    void InAnimationEnded() override;
};
