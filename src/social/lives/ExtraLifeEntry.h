#pragma once

#include "core/kit/Kit.h"
#include "core/pools/ObjectPool.h"
#include "social/common/Wire.h"

/// A row of the lives page: one life, and who sent it.
class ExtraLifeEntry : public PoolableObject {
public:
    static constexpr const char* TEMPLATE = "ExtraLifeEntry";

    /// Also moves it below the rows that are there already.
    void Initialize(const Wire::HelpReward& reward);
    const std::string& RewardID() const { return rewardID; }
    Vec2 HeartPosition() const { return heart->Position(); }

private:
    void Build() override;
    void ClaimClicked();

    std::string rewardID;
    Ref<Node> heart;
    Ref<Text> description;
};
