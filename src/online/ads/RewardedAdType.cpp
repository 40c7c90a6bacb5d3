/*
 * Maps each reward type to a string literal, so the returned pointer stays valid for the whole
 * run.
 */
#include "online/ads/RewardedAdType.h"

const char* NameOf(RewardedAdType type)
{
    switch (type) {
    case RewardedAdType::DAILY_AD: return "DAILY_AD";
    case RewardedAdType::PLAY_WITH_AD: return "PLAY_WITH_AD";
    case RewardedAdType::EXTRA_MOVES: return "EXTRA_MOVES";
    case RewardedAdType::FREE_SPIN_WHEEL: return "FREE_SPIN_WHEEL";
    case RewardedAdType::FREE_TIMED_BOOSTERS: return "FREE_TIMED_BOOSTERS";
    case RewardedAdType::FREE_GOLD: return "FREE_GOLD";
    case RewardedAdType::FREE_GOLD_DOUBLE: return "FREE_GOLD_DOUBLE";
    }
    // All seven enumerators return above, so only a cast value arrives here.
    return "";
}
