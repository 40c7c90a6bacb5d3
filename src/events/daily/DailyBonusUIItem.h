#pragma once

#include "core/kit/Kit.h"
#include "player/rewards/RewardItem.h"

class FloatingWarpAnimation;

/// A card that lies face down over its reward.
class DailyBonusUIItem : public Component {
public:
    explicit DailyBonusUIItem(RewardItem reward) : reward(std::move(reward)) {}

    const RewardItem reward;

    /// The tween that brings it onto the table.
    Tween Deal();
    void RevealAsChosen();
    void Discard();

private:
    void Build() override;

    Ref<Node> body;
    Ref<Node> bgWrapper;
    Ref<Node> imageWrapper;
    Ref<Node> titleWrapper;
    Ref<FloatingWarpAnimation> warpAnimation;
    Ref<ParticleSystem> constantPS;
    Ref<ParticleSystem> poofps;
};
