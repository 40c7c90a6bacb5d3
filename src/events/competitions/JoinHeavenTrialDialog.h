#pragma once

#include "core/dialogs/BaseDialog.h"
#include "online/packets/StatusCode.h"

/// Offers the Heaven Trial to a player who has won the last level. It closes on the server's answer, whatever that is.
class JoinHeavenTrialDialog : public BaseDialog {
public:
    JoinHeavenTrialDialog() : BaseDialog({.inTime = 0.2, .outTime = 0.05}) {}

private:
    ui::Element Layout() override;
    void JoinClicked();
    void OnAnswered(std::optional<Backend::StatusCode> status);
};
