/*
 * Turns random draws into rewards for chests, gifts, the daily bonus, the spin wheel, friendly fun
 * and the medal quest. The functions ending in `For` receive their deciding draws as arguments and
 * cut them into windows, while the `Generate` functions make those draws. Both still pick types
 * and amounts from the tables through `Random::Rules()`. Since they share that generator, adding,
 * removing or reordering a draw changes what a seeded game gets afterwards.
 */
#include "core/util/MathUtils.h"
#include "player/PlayerData.h"
#include "player/rewards/RewardManager.h"
#include "player/time/TimeManager.h"

#include <optional>

namespace RewardManager {

namespace {

using enum RewardType;

constexpr RewardType BOOSTER_REWARD_TYPES[] = {ROCKET, BARREL, STAR};
constexpr RewardType USERPOWER_REWARD_TYPES[] = {WAND, BOOMERANG, BOWLING_BALL, SHUFFLE};
constexpr RewardType TIMED_POWER_TYPES[] = {COOKIE_POWER, BOLT_POWER};
// Coins and lives are absent because `SpinwheelFieldFor` gives them through windows of its own.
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
    // `Range` leaves its upper bound out, so `Between(0, 99)` asks for 0 to 100 and can yield 100
    // different values.
    return Random::Rules().Range(min, max + 1);
}

/// The draw that the windows below are cut from.
int Percentile()
{
    return Between(0, 99);
}

bool LacksLives()
{
    return PlayerData::Instance->GetHealth() < PlayerData::RENEW_MAX_HEALTH;
}

bool Within(int r, int first, int last)
{
    return r >= first && r <= last;
}

/// The last value of the timed power's window, which opens at 49.
constexpr int STAR_CHEST_TIMED_LAST = 52;
// One value narrower than the star chest's: 49 to 51 is 3 draws in 100 against 4.
constexpr int LEVEL_CHEST_TIMED_LAST = 51;

/// What the star chest and the level chest share after their coins.
RewardItems ChestContents(RewardItem coins, int r1, int r2, int timedLast)
{
    // 0 to 9 doubles the boosters and 91 to 99 the user powers, so one draw never doubles both.
    const int boosters = r1 < 10 ? 2 : 1;
    const int userPowers = r1 > 90 ? 2 : 1;
    // The timed power takes one place, and a coin flip fills the other. Both outcomes use
    // `boosters`, so r1 = 95 gives a single user power here but two outside the window.
    if (Within(r2, 49, timedLast)) {
        return {coins, GetRandomTimedBoosterReward(),
                Between(0, 1) == 0 ? GetRandomBoosterReward(boosters) : GetRandomUserPowerReward(boosters)};
    }
    return {coins, GetRandomBoosterReward(boosters), GetRandomUserPowerReward(userPowers)};
}

/// A level chest refills the lives of a player who lacks some, on a high enough draw.
std::optional<RewardItems> FullLivesChest(const RewardItem& coins, int r)
{
    // 81 to 99 qualifies, and an empty result sends the caller on to the ordinary contents. With
    // full lives even 99 does.
    if (r < 81 || !LacksLives()) {
        return std::nullopt;
    }
    return RewardItems{coins, {LIFE_FULL, 1}, r >= 91 ? GetRandomBoosterReward(1) : GetRandomUserPowerReward(1)};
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
    // A positive override also skips the draw of the minutes.
    return {Pick(TIMED_POWER_TYPES), overrideCount > 0 ? overrideCount : GetRandomTimedBoosterTime()};
}

RewardItems StarChestFor(int r1, int r2)
{
    return ChestContents({COINS, GetRandomCoinsCount()}, r1, r2, STAR_CHEST_TIMED_LAST);
}

RewardItems LevelChestFor(int r, int r1, int r2)
{
    const RewardItem coins(COINS, GetRandomCoinsCount());
    if (auto chest = FullLivesChest(coins, r)) {
        return std::move(*chest);
    }
    return ChestContents(coins, r1, r2, LEVEL_CHEST_TIMED_LAST);
}

RewardItem DailyBonusFor(RewardType type, int r)
{
    // The two power windows, 4 draws in 100 each, override `type`: LIVES with r = 5 gives the bolt
    // power, with r = 8 five lives.
    if (Within(r, 0, 3)) {
        return {COOKIE_POWER, GetRandomTimedBoosterTime()};
    }
    if (Within(r, 4, 7)) {
        return {BOLT_POWER, GetRandomTimedBoosterTime()};
    }
    switch (type) {
    case COINS: return {COINS, 50};
    case LIVES: return {LIVES, 5};
    default: return {type, 1};
    }
}

RewardItem SpinwheelFieldFor(RewardType type, int r, bool fromAd)
{
    if (Within(r, 0, 2)) {
        return {TIMED_BOOSTERS, GetRandomTimedBoosterTime()};
    }
    if (Within(r, 3, 5)) {
        return {COOKIE_POWER, GetRandomTimedBoosterTime()};
    }
    if (Within(r, 6, 8)) {
        return {BOLT_POWER, GetRandomTimedBoosterTime()};
    }
    // An ad spin pays 15 to 30 coins here, any other 50 to 140.
    if (Within(r, 61, 71)) {
        return {COINS, fromAd ? GetRandomCoinsCount() : GetRandomMediumCoinsCount()};
    }
    // With full lives this window falls through to `type`, as do 9 to 60 and 72 to 92.
    if (Within(r, 93, 99) && LacksLives()) {
        return {LIVES, 5};
    }
    return {type, Between(1, 2)};
}

// The coins are drawn first and each decision after them, only when it is reached, so that a seeded
// game finds the same chest whichever draws a branch leaves out.
RewardItems GenerateStarChestRewards()
{
    const RewardItem coins(COINS, GetRandomCoinsCount());
    // Kept in a variable because C++ leaves the order of function arguments open: two
    // `Percentile()` calls in one list could swap r1 and r2.
    const int r1 = Percentile();
    return ChestContents(coins, r1, Percentile(), STAR_CHEST_TIMED_LAST);
}

RewardItems GenerateLevelChestRewards()
{
    const RewardItem coins(COINS, GetRandomCoinsCount());
    // This draw is made even when the lives are full, so being full does not shift the draws that
    // follow.
    if (auto chest = FullLivesChest(coins, Percentile())) {
        return std::move(*chest);
    }
    const int r1 = Percentile();
    return ChestContents(coins, r1, Percentile(), LEVEL_CHEST_TIMED_LAST);
}

RewardItems GenerateTeamChestRewards()
{
    return {{COINS, GetRandomMediumCoinsCount()}, GetRandomBoosterReward(3), GetRandomUserPowerReward(3)};
}

RewardItems GenerateWeeklyGiftRewards()
{
    // Braces evaluate from left to right, which fixes the order of the draws. The timed power
    // lasts 25 to 40 minutes.
    return {
        {COINS, GetRandomMediumCoinsCount()},
        {LIVES, Between(2, 6)},
        GetRandomBoosterReward(3),
        GetRandomUserPowerReward(3),
        // Unlike the other timed draws, 1 stands for the cookie here.
        {Between(0, 1) == 1 ? COOKIE_POWER : BOLT_POWER, 20 + GetRandomTimedBoosterTime()},
    };
}

RewardItem GenerageDailyBonusReward()
{
    // Restarts the shared generator, so later draws elsewhere continue from this seed too.
    Random::Rules().Seed(TimeManager::TimeNow().Millisecond());
    const RewardType type = Pick(DAILY_BONUS_TYPES);
    return DailyBonusFor(type, Percentile());
}

RewardItem GenerateSpinwheelRandomReward(bool fromAd)
{
    const RewardType type = Pick(SPINWHEEL_TYPES);
    return SpinwheelFieldFor(type, Percentile(), fromAd);
}

RewardItems GenerateSpinWheelRewards(SpinWheelDialogType type, bool fromAd)
{
    // The drawn fields come before the moves, which the shuffle then spreads over the wheel.
    const bool moves = type == SpinWheelDialogType::OUT_OF_MOVES;
    RewardItems fields;
    // Eight drawn fields, or four when 3, 6, 9 and 12 moves take the other four.
    while (fields.size() < WHEEL_FIELDS - (moves ? std::size(WHEEL_MOVES) : 0)) {
        fields.push_back(GenerateSpinwheelRandomReward(fromAd));
    }
    if (moves) {
        for (const int count : WHEEL_MOVES) {
            fields.emplace_back(MOVES, count);
        }
    }
    MathUtils::Shuffle(fields);
    return fields;
}

RewardItem GenerateRandomFriendlyFunReward()
{
    const RewardType type = Pick(FRIENDLY_FUN_TYPES);
    // One time in ten a timed power replaces the type, which has already been drawn.
    if (Between(0, 9) == 0) {
        return {Random::Rules().Value() < 0.5f ? COOKIE_POWER : BOLT_POWER, GetRandomTimedBoosterTime()};
    }
    if (type == COINS) {
        return {COINS, Random::Rules().Value() > 0.8f ? GetRandomBigCoinsCount() : GetRandomMediumCoinsCount()};
    }
    // Coins have returned above, so what is left is a booster, 1 to 5, or a user power, 1 to 4.
    const bool isBooster = std::ranges::count(BOOSTER_REWARD_TYPES, type) > 0;
    return {type, Between(1, isBooster ? 5 : 4)};
}

RewardItems GenerateFriendlyFunRewards(int count)
{
    RewardItems rewards;
    // Zero or a negative count gives an empty list.
    std::generate_n(std::back_inserter(rewards), count, GenerateRandomFriendlyFunReward);
    return rewards;
}

void GenerateMedalQuestRewards()
{
    PlayerData& player = *PlayerData::Instance;
    // The counts are drawn in the order 1, 4, 2, 3, and the types of 2 and 3 after them; sorting
    // these lines would change a seeded result.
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
