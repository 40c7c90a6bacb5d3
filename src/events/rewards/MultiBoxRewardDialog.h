#pragma once

#include "events/rewards/OpeningDialog.h"
#include "player/rewards/RewardItem.h"

class MultiBoxRewardUI;

/// The friendly fun's prize: one, three or five boxes, opened one by one and paid together at Claim.
class MultiBoxRewardDialog : public OpeningDialog {
public:
    /// Any count but 1 and 5 gives three boxes.
    void Initialize(const std::string& heading, int rewardCount);

private:
    ui::Element Layout() override;
    void InAnimationEnded() override;
    void Claim() override;
    void OnBoxRevealed();

    RewardItems rewards;
    std::vector<Ref<MultiBoxRewardUI>> rewardUIs;
    Ref<Node> boxes;
    std::size_t openedCount = 0;
};
