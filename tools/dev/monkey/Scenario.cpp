/*
 * Rolls the starting point of a run: a level, a save that suits it, the device, the server's
 * settings and the clock. Everything is drawn from one Dice in a fixed order, so adding or moving
 * a draw changes all that come after it. AnySave starts from plain amounts and then lets each
 * entry of TWISTS change the save or not.
 */
#include "monkey/Scenario.h"

#include "online/packets/Limits.h"
#include "player/PlayerData.h"

using namespace PlayerKeys;
using Backend::Limits::HEAVEN_TRIAL_LEVEL;
using Backend::Limits::LAST_LEVEL;

namespace {

// 20,160 minutes.
constexpr int MINUTES_IN_A_FORTNIGHT = 14 * 24 * 60;
constexpr int LAST_UNLOCK = PlayerData::DAILY_CHALLENGE_REQUIRED_LEVEL;
constexpr platform::Size SHAPES[] = {{1080, 1920}, {1080, 1800}, {1536, 2048},
                                     {1080, 1620}, {1200, 1920}, {1080, 2340}};

using Twist = Save (*)(const Save&, Dice&);

// Each twist returns a changed copy and leaves its argument alone. The lambdas must capture
// nothing, or they would not convert to the function pointer Twist.
constexpr Twist TWISTS[] = {
    [](const Save& save, Dice&) { return save.WithTutorialsSeen(); },
    [](const Save& save, Dice&) { return save.WithNickname("Monkey"); },
    [](const Save& save, Dice& dice) {
        // Zero stands twice, so half of these saves have no lives left.
        return save.WithLives(dice.AnyOf({0, 0, 1, PlayerData::TOTAL_MAX_HEALTH}));
    },
    [](const Save& save, Dice& dice) { return save.WithInfiniteLives(dice.Range(1, 20)); },
    [](const Save& save, Dice& dice) { return save.WithCookiePower(dice.Range(1, 20)); },
    [](const Save& save, Dice& dice) { return save.WithBoltPower(dice.Range(1, 20)); },
    [](const Save& save, Dice& dice) { return save.With(STAR_CHEST_CURRENT_STARS, dice.Range(15, 25)); },
    [](const Save& save, Dice& dice) { return save.With(PIGGYBANK_STARS, dice.Range(0, 60)); },
    [](const Save& save, Dice&) { return save.With(MEDAL_QUEST_MEDALCOUNT, PlayerData::MEDAL_QUEST_GOAL - 1); },
    [](const Save& save, Dice&) { return save.With(DAILY_CHALLENGE_REWARD_PENDING, true); },
    [](const Save& save, Dice&) { return save.With(IS_PAYING_USER, true); },
    [](const Save& save, Dice& dice) {
        return save.With(WEEKLY_REWARD_DAYS_FIXED, true)
            .With(WEEKLY_REWARD_DAYS_COUNT_KEY, dice.Range(5, 7))
            .With(PREVIOUS_LOGIN_TIME_KEY, platform::TimeSpan::FromHours(-24));
    },
    [](const Save& save, Dice& dice) {
        using enum Backend::PendingRewardType;
        return save.With(SERVER_REWARD_STORED_KEY, true)
            .With(SERVER_REWARD_TYPE_KEY, dice.AnyOf({TEAM_CHEST, FRIENDLY_FUN_1, FRIENDLY_FUN_3, COINS_500}));
    },
};

int AnyLevel(Dice& dice)
{
    // All entries are rolled before one of the eight is picked. The whole range stands three
    // times; the narrower ranges are there because a draw over all levels would seldom hit the
    // early unlocks.
    return dice.AnyOf({1, dice.Range(2, PlayerData::TEAMS_REQUIRED_LEVEL), dice.Range(2, LAST_UNLOCK + 1),
                       dice.Range(PlayerData::TEAMS_REQUIRED_LEVEL, LAST_UNLOCK * 3), dice.Range(1, LAST_LEVEL),
                       dice.Range(1, LAST_LEVEL), dice.Range(1, LAST_LEVEL),
                       dice.AnyOf({LAST_LEVEL, HEAVEN_TRIAL_LEVEL})});
}

Save AnySave(int level, Dice& dice)
{
    Save save = Save()
                    .AtLevel(level)
                    .WithCoins(dice.AnyOf({0, 120, 900, 50'000}))
                    .WithBoosters(dice.AnyOf({0, 1, 30}))
                    .WithPowers(dice.AnyOf({0, 1, 30}));
    // Every twist is decided on its own, so several can combine: of thirteen, about four apply on
    // average. They run in table order, and a later one sees what the earlier ones did.
    for (const Twist twist : TWISTS) {
        if (dice.OneIn(3)) {
            save = twist(save, dice);
        }
    }
    return dice.OneIn(3) ? save : save.WithAnnouncements();
}

} // namespace

// The save is built from the level, which works because the struct declares level first; members
// are initialised in that order. Level 1 always gets a fresh save, without twists.
Scenario::Scenario(Dice& dice) : level(AnyLevel(dice)), save(level == 1 ? Save::Fresh() : AnySave(level, dice))
{
    options.size = dice.Pick(SHAPES);
    options.profile = dice.OneIn(4) ? platform::Profile::Apple : platform::Profile::Android;
    options.seed = dice.Next();
    options.boots = false;
    // One setting per line. The newest version is 9999 in about one run in twelve and 0 otherwise.
    serverSettings = fmt::format("team_chest.target_stars = 12\nfriendly_fun.target_points = 300\n"
                                 "heaven_trial.stages = 2\ngame.newest_version = {}\n",
                                 dice.OneIn(12) ? 9999 : 0);
    // Half of the runs start with no delay; the others may be up to two weeks late.
    lateness = std::chrono::minutes(dice.OneIn(2) ? 0 : dice.Range(0, MINUTES_IN_A_FORTNIGHT));
    // Zero stands twice in five. The others reach far to both sides, and 5.5 is a zone off the
    // full hour.
    zone = platform::TimeSpan::FromHours(dice.AnyOf({0.0, 0.0, -11.0, 5.5, 14.0}));
}
