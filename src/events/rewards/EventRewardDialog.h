#pragma once

#include "events/rewards/PrizeDialog.h"
#include "online/packets/PendingRewardType.h"

/// Shows the prize of a competition, which has been granted already.
class EventRewardDialog : public PrizeDialog {
public:
    EventRewardDialog() : PrizeDialog(true) {}

    void Initialize(Backend::PendingRewardType rewardType);

private:
    ui::Element Layout() override;
    void ContinueClicked();

    int coins = 0;
};
