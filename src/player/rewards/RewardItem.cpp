/*
 * Builds a reward, looking up its name from its type.
 */
#include "player/rewards/RewardItem.h"

#include "player/rewards/RewardManager.h"

RewardItem::RewardItem(RewardType type, int count)
    : rewardName(RewardManager::GetRewardName(type)), rewardType(type), rewardCount(count)
{}
