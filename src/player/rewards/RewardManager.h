#pragma once

#include "online/packets/PendingRewardType.h"
#include "player/rewards/RewardItem.h"
#include "player/rewards/SpinWheelDialogType.h"

/// Draws and grants every gift that does not come from the store.
namespace RewardManager {

/// Empty for a value that is no reward.
std::string GetRewardName(RewardType type);

int GetRandomCoinsCount();
int GetRandomMediumCoinsCount();
int GetRandomBigCoinsCount();
/// In minutes.
int GetRandomTimedBoosterTime();
RewardItem GetRandomBoosterReward(int count);
RewardItem GetRandomUserPowerReward(int count);
/// The minutes are drawn unless `overrideCount` is positive.
RewardItem GetRandomTimedBoosterReward(int overrideCount = 0);

/// The chests hold three items and the weekly gift five, coins first.
RewardItems GenerateStarChestRewards();
RewardItems GenerateLevelChestRewards();
RewardItems GenerateTeamChestRewards();
RewardItems GenerateWeeklyGiftRewards();
/// Reseeds the rules' generator from the clock.
RewardItem GenerageDailyBonusReward();
RewardItem GenerateSpinwheelRandomReward(bool fromAd);
/// The wheel's eight fields.
RewardItems GenerateSpinWheelRewards(SpinWheelDialogType type, bool fromAd);
RewardItem GenerateRandomFriendlyFunReward();
RewardItems GenerateFriendlyFunRewards(int count);
/// Stores the four prizes of a new medal quest.
void GenerateMedalQuestRewards();

// What the generators give for the draws of 0..99 that decide them (r1 and r2 for the chests'
// counts and timed power, r for the level chest's full lives, the daily bonus and the wheel). Counts,
// coin tiers and the kinds of boosters and powers are still drawn.
RewardItems StarChestFor(int r1, int r2);
RewardItems LevelChestFor(int r, int r1, int r2);
RewardItem DailyBonusFor(RewardType type, int r);
RewardItem SpinwheelFieldFor(RewardType type, int r, bool fromAd);

/// Grants them, readies the menu's flying coins and tells the server. Moves and `TIMED_BOOSTERS` are ignored.
void ApplyRewards(const RewardItems& rewards);
/// Does not tell the server, and leaves moves to the wheel.
void ClaimSpinWheelReward(const RewardItem& item);
/// Chests and boxes grant nothing here: their dialogs do.
void AddServerReward(Backend::PendingRewardType rewardType);
void AddMedalQuestRewards();

} // namespace RewardManager
