/*
 * Turns rewards into changes of the player's stored state. The claim functions differ in their
 * source, such as chest items, the wheel, server ids or a medal quest, but share Grant or its two
 * helpers for the actual change. They also differ in what follows: ApplyRewards saves and syncs,
 * server and quest rewards sync, and the wheel does neither but refreshes the counts of a running
 * game.
 */
#include "player/rewards/RewardManager.h"

#include "core/app/ApplicationManager.h"
#include "core/util/Log.h"
#include "level/powers/UserPowerManager.h"
#include "menu/MenuManager.h"
#include "online/backend/API.h"
#include "platform/Host.h"
#include "platform/Preferences.h"
#include "player/PlayerData.h"

namespace RewardManager {

namespace {

using Backend::PendingRewardType;
using enum RewardType;

// Indexed by RewardType, so the order has to follow the enum. A missing entry would be a null
// pointer, from which GetRewardName cannot build a string.
constexpr std::array<const char*, REWARD_TYPE_COUNT> REWARD_NAMES = {
    "Rocket", "Barrel",     "Star",  "Wand",      "Boomerang",       "Bowling Ball", "Shuffle",
    "Coins",  "Lives Full", "Lives", "Shockwave", "Coloring Cookie", "Free Moves",   "Time Boosters",
};

struct ServerReward {
    PendingRewardType id;
    RewardType type;
    int count;
};

constexpr ServerReward SERVER_REWARDS[] = {
    {PendingRewardType::WAND_5, WAND, 5},
    {PendingRewardType::BOOMERANG_5, BOOMERANG, 5},
    {PendingRewardType::BOWLING_BALL_5, BOWLING_BALL, 5},
    {PendingRewardType::SHUFFLE_5, SHUFFLE, 5},
    {PendingRewardType::COINS_250, COINS, 250},
    {PendingRewardType::COINS_500, COINS, 500},
    {PendingRewardType::COINS_1000, COINS, 1000},
};

// The boosters and then the user powers open `RewardType`, each in their own order.

void GrantIfBooster(RewardType type, int count)
{
    // Boosters come first in RewardType, so their values fit BoosterType without a shift. Other
    // types are ignored.
    if (type >= ROCKET && type <= STAR) {
        PlayerData::Instance->AddBooster(static_cast<BoosterType>(type), count);
    }
}

void GrantIfUserPower(RewardType type, int count)
{
    if (type >= WAND && type <= SHUFFLE) {
        // Shifts the range to start at 0: WAND becomes 0 and the next type 1.
        const auto power = static_cast<UserPowerType>(static_cast<int>(type) - static_cast<int>(WAND));
        PlayerData::Instance->AddUserPower(power, count);
    }
}

void Grant(RewardType type, int count)
{
    PlayerData& player = *PlayerData::Instance;
    switch (type) {
    case COINS: player.AddCoins(count); break;
    case LIFE_FULL:
        player.RestartHealthRenewal();
        player.SetHealth(PlayerData::RENEW_MAX_HEALTH);
        break;
    case LIVES:
        player.RestartHealthRenewal();
        player.AddHealth(count);
        break;
    // The count is in minutes and is added to time still running.
    case BOLT_POWER: player.StartBoltPower({.minutes = count}); break;
    case COOKIE_POWER: player.StartCookiePower({.minutes = count}); break;
    default:
        // The two ranges do not overlap, so at most one helper grants; a type outside both grants
        // nothing.
        GrantIfBooster(type, count);
        GrantIfUserPower(type, count);
        break;
    }
}

} // namespace

std::string GetRewardName(RewardType type)
{
    // A negative value turns into a huge index here and so also gets the empty name.
    const auto index = static_cast<std::size_t>(type);
    return index < REWARD_NAMES.size() ? REWARD_NAMES[index] : "";
}

void ApplyRewards(const RewardItems& rewards)
{
    for (const RewardItem& item : rewards) {
        Grant(item.rewardType, item.rewardCount);
        if (item.rewardType == COINS) {
            MenuManager::QueueCoinsAnimation(item.rewardCount);
        }
    }
    // The player sees the rewards at once, and what was spent on them is gone already.
    platform::Current().preferences->Save();
    Backend::API::SendPlayerSyncValues();
}

void ClaimSpinWheelReward(const RewardItem& item)
{
    Logs::Debug("ClaimSpinWheelReward: {}", NameOf(item.rewardType));
    if (item.rewardType == TIMED_BOOSTERS) {
        // One prize starts both powers for the full time: 15 gives 15 minutes of each.
        Grant(COOKIE_POWER, item.rewardCount);
        Grant(BOLT_POWER, item.rewardCount);
    } else {
        Grant(item.rewardType, item.rewardCount);
    }
    if (ApplicationManager::IsGameScene() && UserPowerManager::Instance) {
        UserPowerManager::Instance->ReloadBoostersCounts();
    }
}

void AddServerReward(PendingRewardType rewardType)
{
    // An id missing from the table grants nothing, but the sync is still sent.
    const auto* reward = std::ranges::find(SERVER_REWARDS, rewardType, &ServerReward::id);
    if (reward != std::end(SERVER_REWARDS)) {
        Grant(reward->type, reward->count);
    }
    Backend::API::SendPlayerSyncValues();
}

void AddMedalQuestRewards()
{
    PlayerData& player = *PlayerData::Instance;
    player.AddHealth(player.MedalQuestReward1Count());
    // The second prize has to be a booster and the third a user power; another type would be
    // dropped silently.
    GrantIfBooster(player.MedalQuestReward2(), player.MedalQuestReward2Count());
    GrantIfUserPower(player.MedalQuestReward3(), player.MedalQuestReward3Count());
    player.AddCoins(player.MedalQuestReward4Count());
    MenuManager::QueueCoinsAnimation(player.MedalQuestReward4Count());
    Backend::API::SendPlayerSyncValues();
}

} // namespace RewardManager
