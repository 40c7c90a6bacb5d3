/*
 * Describes one reward by type, count and name.
 */
#pragma once

#include "core/types/RewardType.h"

#include <string>
#include <vector>

struct RewardItem {
    RewardItem() : RewardItem(RewardType::COINS, 0) {}
    RewardItem(RewardType type, int count);

    bool operator==(const RewardItem&) const = default;

    // Set from the type on construction; changing rewardType later leaves it as it was.
    std::string rewardName;
    RewardType rewardType;
    /// Minutes, for the timed powers.
    int rewardCount;
};

using RewardItems = std::vector<RewardItem>;
