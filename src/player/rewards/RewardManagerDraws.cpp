#include "core/util/MathUtils.h"
#include "player/PlayerData.h"
#include "player/rewards/RewardManager.h"
#include "player/time/TimeManager.h"

namespace RewardManager {

namespace {

using enum RewardType;

constexpr RewardType BOOSTER_REWARD_TYPES[] = {ROCKET, BARREL, STAR};
constexpr RewardType USERPOWER_REWARD_TYPES[] = {WAND, BOOMERANG, BOWLING_BALL, SHUFFLE};
constexpr RewardType TIMED_POWER_TYPES[] = {COOKIE_POWER, BOLT_POWER};
constexpr RewardType SPINWHEEL_TYPES[] = {ROCKET, BARREL, STAR, WAND, BOOMERANG, BOWLING_BALL, SHUFFLE};
constexpr RewardType FRIENDLY_FUN_TYPES[] = {ROCKET, BARREL, STAR, WAND, BOOMERANG, BOWLING_BALL, SHUFFLE, COINS};
constexpr RewardType DAILY_BONUS_TYPES[] = {ROCKET, BARREL, STAR, WAND, BOOMERANG, BOWLING_BALL, SHUFFLE, COINS, LIVES};

constexpr int SMALL_COINS[] = {15, 20, 25, 30};
constexpr int MEDIUM_COINS[] = {50, 80, 110, 140};
constexpr int BIG_COINS[] = {150, 200, 250, 300};
constexpr int TIMED_POWER_MINUTES[] = {5, 10, 15, 20};
constexpr int WHEEL_MOVES[] = {3, 6, 9, 12};
constexpr std::size_t WHEEL_FIELDS = 8;

template <class Table>
auto Pick(const Table& table)
{
    return Random::Rules().Pick(table);
}

/// Both ends included.
int Between(int min, int max)
{
    return Random::Rules().Range(min, max + 1);
}

bool Chance(int percent)
{
    return Between(1, 100) <= percent;
}

/// One draw, shared out among outcomes that exclude each other.
class Roll {
public:
    /// Whether it has fallen in the next `percent` of the range.
    bool Hits(int percent)
    {
        const bool hits = rest >= 0 && rest < percent;
        rest -= percent;
        return hits;
    }

private:
    int rest = Between(0, 99);
};

bool LacksLives()
{
    return PlayerData::Instance->GetHealth() < PlayerData::RENEW_MAX_HEALTH;
}

RewardItems GenerateChestRewards(int timedPowerPercent)
{
    const RewardItem coins(COINS, GetRandomCoinsCount());
    Roll doubled;
    const int boosters = doubled.Hits(10) ? 2 : 1;
    const int userPowers = doubled.Hits(9) ? 2 : 1;
    if (Chance(timedPowerPercent)) {
        return {coins, GetRandomTimedBoosterReward(),
                Chance(50) ? GetRandomBoosterReward(boosters) : GetRandomUserPowerReward(boosters)};
    }
    return {coins, GetRandomBoosterReward(boosters), GetRandomUserPowerReward(userPowers)};
}

} // namespace

int GetRandomCoinsCount()
{
    return Pick(SMALL_COINS);
}

int GetRandomMediumCoinsCount()
{
    return Pick(MEDIUM_COINS);
}

int GetRandomBigCoinsCount()
{
    return Pick(BIG_COINS);
}

int GetRandomTimedBoosterTime()
{
    return Pick(TIMED_POWER_MINUTES);
}

RewardItem GetRandomBoosterReward(int count)
{
    return {Pick(BOOSTER_REWARD_TYPES), count};
}

RewardItem GetRandomUserPowerReward(int count)
{
    return {Pick(USERPOWER_REWARD_TYPES), count};
}

RewardItem GetRandomTimedBoosterReward(int overrideCount)
{
    return {Pick(TIMED_POWER_TYPES), overrideCount > 0 ? overrideCount : GetRandomTimedBoosterTime()};
}

RewardItems GenerateStarChestRewards()
{
    return GenerateChestRewards(4);
}

RewardItems GenerateLevelChestRewards()
{
    if (LacksLives()) {
        Roll roll;
        if (roll.Hits(9)) {
            return {{COINS, GetRandomCoinsCount()}, {LIFE_FULL, 1}, GetRandomBoosterReward(1)};
        }
        if (roll.Hits(10)) {
            return {{COINS, GetRandomCoinsCount()}, {LIFE_FULL, 1}, GetRandomUserPowerReward(1)};
        }
    }
    return GenerateChestRewards(3);
}

RewardItems GenerateTeamChestRewards()
{
    return {{COINS, GetRandomMediumCoinsCount()}, GetRandomBoosterReward(3), GetRandomUserPowerReward(3)};
}

RewardItems GenerateWeeklyGiftRewards()
{
    return {
        {COINS, GetRandomMediumCoinsCount()},
        {LIVES, Between(2, 6)},
        GetRandomBoosterReward(3),
        GetRandomUserPowerReward(3),
        GetRandomTimedBoosterReward(20 + GetRandomTimedBoosterTime()),
    };
}

RewardItem GenerageDailyBonusReward()
{
    Random::Rules().Seed(TimeManager::TimeNow().Millisecond());
    const RewardType type = Pick(DAILY_BONUS_TYPES);
    if (Chance(8)) {
        return GetRandomTimedBoosterReward();
    }
    switch (type) {
    case COINS: return {COINS, 50};
    case LIVES: return {LIVES, 5};
    default: return {type, 1};
    }
}

RewardItem GenerateSpinwheelRandomReward(bool fromAd)
{
    Roll roll;
    if (roll.Hits(3)) {
        return {TIMED_BOOSTERS, GetRandomTimedBoosterTime()};
    }
    if (roll.Hits(6)) {
        return GetRandomTimedBoosterReward();
    }
    if (roll.Hits(11)) {
        return {COINS, fromAd ? GetRandomCoinsCount() : GetRandomMediumCoinsCount()};
    }
    if (roll.Hits(7) && LacksLives()) {
        return {LIVES, 5};
    }
    return {Pick(SPINWHEEL_TYPES), Between(1, 2)};
}

RewardItems GenerateSpinWheelRewards(SpinWheelDialogType type, bool fromAd)
{
    RewardItems fields;
    if (type == SpinWheelDialogType::OUT_OF_MOVES) {
        for (const int moves : WHEEL_MOVES) {
            fields.emplace_back(MOVES, moves);
        }
    }
    while (fields.size() < WHEEL_FIELDS) {
        fields.push_back(GenerateSpinwheelRandomReward(fromAd));
    }
    MathUtils::Shuffle(fields);
    return fields;
}

RewardItem GenerateRandomFriendlyFunReward()
{
    if (Chance(10)) {
        return GetRandomTimedBoosterReward();
    }
    const RewardType type = Pick(FRIENDLY_FUN_TYPES);
    if (type == COINS) {
        return {COINS, Chance(20) ? GetRandomBigCoinsCount() : GetRandomMediumCoinsCount()};
    }
    const bool isBooster = std::ranges::count(BOOSTER_REWARD_TYPES, type) > 0;
    return {type, Between(1, isBooster ? 5 : 4)};
}

RewardItems GenerateFriendlyFunRewards(int count)
{
    RewardItems rewards;
    std::generate_n(std::back_inserter(rewards), count, GenerateRandomFriendlyFunReward);
    return rewards;
}

void GenerateMedalQuestRewards()
{
    PlayerData& player = *PlayerData::Instance;
    player.SetMedalQuestReward1Count(Between(3, 6));
    player.SetMedalQuestReward4Count(Between(100, 249));
    player.SetMedalQuestReward2Count(Between(2, 5));
    player.SetMedalQuestReward3Count(Between(2, 5));
    player.SetMedalQuestReward1(LIVES);
    player.SetMedalQuestReward2(Pick(BOOSTER_REWARD_TYPES));
    player.SetMedalQuestReward3(Pick(USERPOWER_REWARD_TYPES));
    player.SetMedalQuestReward4(COINS);
}

} // namespace RewardManager
