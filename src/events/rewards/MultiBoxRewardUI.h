#pragma once

#include "core/kit/Kit.h"
#include "player/rewards/RewardItem.h"

class GiftBox;
class RewardUI;

/// One of several boxes, which the player opens by tapping it.
class MultiBoxRewardUI : public Component {
public:
    explicit MultiBoxRewardUI(RewardItem reward) : reward(std::move(reward)) {}

    /// Raised once, when the box bursts.
    Event<> onRevealed;

    void DropIn();
    void Leave(double seconds);

private:
    void Build() override;
    void RewardClicked();
    void Reveal();

    RewardItem reward;
    Ref<Node> body;
    Ref<Node> glory;
    Ref<GiftBox> box;
    Ref<RewardUI> card;
    bool clicked = false;
};
