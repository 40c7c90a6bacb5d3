#pragma once

#include "core/types/RewardType.h"

// TODO: a stand-in until this is built.
struct RewardItem {
    RewardType rewardType;
    int rewardCount;
};
