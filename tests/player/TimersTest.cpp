/*
 * Checks timed powers, free items, weekly events, server countdowns, shop offers and the daily
 * challenge against a clock that the tests move themselves. Each test creates a Game first, from a
 * Save where stored state matters, changes state through Player(), lets time pass and then reads
 * Player() or the countdown strings of TimeManager. Suspend and Restart let time pass with the
 * game paused or closed, PlayFor and PlayUntil while it runs, so both ways of reaching a deadline
 * are covered.
 */
#include "online/backend/API.h"
#include "online/packets/ServerSnapshot.h"
#include "player/PlayerTest.h"

using namespace PlayerKeys;
using platform::DateTime;
using platform::TimeSpan;

namespace {

TEST(TimedPowers, ExtendEachOtherAcrossDaysAndEndWhileClosed)
{
    Game game;
    Player().StartInfiniteLives({.hours = 46});
    Player().StartInfiniteLives({.hours = 30});
    Player().StartCookiePower({.minutes = 90});
    // The second grant is added to the first, 46 + 30 = 76 hours; a grant that replaced the
    // running one would leave 30.
    EXPECT_EQ(Player().GetInfiniteLivesFinishTime(), TimeSpan::FromHours(76));

    // Stops one minute short of the 76 hours: the lives must still run, while the 90 minutes of
    // cookie power ended long before. The next restart covers that last minute.
    game.Restart(76 * HOUR - MINUTE);
    game.UntilMenu();
    EXPECT_TRUE(Player().InfiniteLivesEnabled());
    EXPECT_FALSE(Player().CookiePowerEnabled());
    game.Restart(MINUTE);
    game.UntilMenu();
    EXPECT_FALSE(Player().InfiniteLivesEnabled());
}

TEST(TimedPowers, DoNotDriftOverHoursOfUnevenFramesAndCatchUpAfterAPause)
{
    Game game;
    // Taken before the power starts, so that the later checks measure against the clock and not
    // against a sum of frame times.
    const DateTime end = TimeManager::TimeNow().AddHours(4);
    Player().StartBoltPower({.hours = 4});
    PlayUntil(game, end.AddHours(-1));
    EXPECT_EQ(*TimeManager::BoltPowerEndString, "01:00:00");

    // From one hour before the end, the pause leads to ten minutes before it, and play goes on to
    // five. The countdown has to have caught up by then, give or take the second in which it is
    // refreshed.
    game.Suspend(50 * MINUTE);
    PlayUntil(game, end.AddMinutes(-5));
    EXPECT_THAT(*TimeManager::BoltPowerEndString, testing::AnyOf("00:05:00", "00:04:59"));
    // Brackets the end closely: the power still holds a tenth of a second before it, and 2.1
    // seconds later, two seconds past it, it must be gone.
    PlayUntil(game, end.AddSeconds(-0.1));
    EXPECT_TRUE(Player().BoltPowerEnabled());
    PlayFor(game, 2.1);
    EXPECT_FALSE(Player().BoltPowerEnabled());
    EXPECT_EQ(*TimeManager::BoltPowerEndString, "Finished");
}

TEST(TimedPowers, LastAsLongWhenTheClocksChange)
{
    Game game;
    // Offset 1 puts the clock forward an hour and offset 0 puts it back. Each change falls five
    // minutes into a 20-minute power, so an end kept in local time would come an hour early or
    // late.
    for (const double offset : {1, 0}) {
        game.Host().TestClock().ChangeOffsetAt(DateTime::UtcNow().AddMinutes(5), TimeSpan::FromHours(offset));
        Player().StartCookiePower({.minutes = 20});
        game.Suspend(19 * MINUTE);
        EXPECT_NEAR(Player().GetCookiePowerFinishTime().TotalSeconds(), MINUTE, 1);
        game.Suspend(MINUTE + 1);
        EXPECT_FALSE(Player().CookiePowerEnabled());
    }
}

TEST(FreeItems, AreReadyAtFirstAndThenJustUnderTwoDaysAfterAClaim)
{
    Game game;
    game.Advance(3);
    // An assertion that stops the test, since the claims below mean nothing unless both items
    // start out ready.
    ASSERT_TRUE(Player().FreeSpinReady() && Player().FreeTimedBoostersEnabled());

    // The spin is marked as used before its next time is scheduled and the boosters after, so both
    // orders of the two calls have to work.
    Player().SetFreeSpinReady(false);
    Player().ScheduleNextFreeSpin();
    Player().ScheduleNextFreeTimedBoosters();
    Player().SetFreeTimedBoostersEnabled(false);
    PlayFor(game, 1);
    EXPECT_EQ(*TimeManager::NextFreeSpinWheel, "47:58:59");
    // Takes 47:58:00 off the 47:58:59 just shown. About 59 seconds remain, so neither item may be
    // ready yet, and the minute of play that follows carries both past their time.
    game.Suspend(47 * HOUR + 58 * MINUTE);
    EXPECT_FALSE(Player().FreeSpinReady() || Player().FreeTimedBoostersEnabled());
    PlayFor(game, MINUTE);
    EXPECT_TRUE(Player().FreeSpinReady() && Player().FreeTimedBoostersEnabled());
    EXPECT_EQ(*TimeManager::NextFreeSpinWheel, "Ready");
}

TEST(FreeItems, TheDailyBonusAndTheAdGoldGoByTheCalendar)
{
    Game game;
    SetClock(game, {2024, 1, 5, 10, 59, 0});
    Player().SetDailyBonusOpened();
    Player().SetAdGoldClaimed();
    // Each row gives a moment, then whether the bonus and the gold are ready, both having been
    // taken at 10:59 on 5 January. The gold returns exactly at 13:00 and the bonus at midnight.
    // The last row is a month later on the same day number, where the bonus is ready and the gold
    // is not.
    const std::tuple<DateTime, bool, bool> cases[] = {
        {{2024, 1, 5, 12, 59, 59}, false, false},
        {{2024, 1, 5, 13, 0, 0}, false, true},
        {{2024, 1, 6, 0, 0, 0}, true, true},
        {{2024, 2, 5, 11, 0, 0}, true, false},
    };
    for (const auto& [date, bonus, gold] : cases) {
        SetClock(game, date);
        EXPECT_EQ(Player().IsDailyBonusReady(), bonus) << date.ToString();
        EXPECT_EQ(Player().IsAdGoldReady(), gold) << date.ToString();
    }
}

TEST(WeeklyEvents, OpenAndCloseOnTheSecondAcrossAMonthEnd)
{
    // The two hour figures are what the time getters should return. Before and during a slot they
    // run to that slot's end: at 9:00 on Monday the rush has 32 hours, up to 17:00 on Tuesday.
    // Once the week's last slot is over the figure is a flat 30, the same on Saturday evening and
    // at noon on Sunday.
    struct Case {
        DateTime date;
        bool rush;
        bool quest;
        double rushHours;
        double questHours;
    };
    // 29 April 2024 is a Monday.
    const Case cases[] = {
        {{2024, 4, 29, 8, 59, 59}, false, false, 32, 60}, {{2024, 4, 29, 9, 0, 0}, true, false, 32, 60},
        {{2024, 4, 30, 16, 59, 59}, true, true, 0, 28},   {{2024, 4, 30, 17, 0, 0}, false, true, 48, 28},
        {{2024, 5, 1, 20, 59, 59}, true, true, 20, 0},    {{2024, 5, 1, 21, 0, 0}, true, false, 20, 68},
        {{2024, 5, 3, 14, 59, 59}, false, false, 29, 26}, {{2024, 5, 3, 15, 0, 0}, false, true, 29, 26},
        {{2024, 5, 4, 19, 59, 59}, true, false, 0, 30},   {{2024, 5, 4, 20, 0, 0}, false, false, 30, 30},
        {{2024, 5, 5, 12, 0, 0}, false, false, 30, 30},
    };
    Game game;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.date.ToString());
        SetClock(game, each.date);
        EXPECT_EQ(Player().IsLevelRushTime(), each.rush);
        EXPECT_EQ(Player().IsMedalQuestTime(), each.quest);
        // The tolerance of one second takes in the rows at 59:59, which lie a second further from
        // the slot's end than their whole hours say.
        EXPECT_NEAR(Player().GetLevelRushTime().TotalSeconds(), each.rushHours * HOUR, 1);
        EXPECT_NEAR(Player().GetMedalQuestTime().TotalSeconds(), each.questHours * HOUR, 1);
    }
}

TEST(WeeklyEvents, EndWithTheirSlotOrWhenTheZoneMovesPastIt)
{
    Game game{Save().AtLevel(31).With(LEVEL_RUSH_STATE, 3), {.date = {2024, 6, 15, 16, 59, 0}}};
    ASSERT_TRUE(Player().IsMedalQuestActive());
    PlayUntil(game, {2024, 6, 15, 17, 0, 0});
    EXPECT_FALSE(Player().IsMedalQuestActive());
    // The end of the quest must leave the rush, which runs until 20:00 that Saturday, with its
    // saved state.
    EXPECT_EQ(Player().GetLevelRushState(), 3);

    // Four hours more turn 17:00 into 21:00, past the end of the rush, though hardly any time has
    // gone by. Its state must then fall back to 0.
    game.Host().TestClock().SetZone(TimeSpan::FromHours(4));
    game.Advance(1.1);
    EXPECT_FALSE(Player().IsLevelRushActive());
    EXPECT_EQ(Player().GetLevelRushState(), 0);
}

TEST(WeeklyEvents, EndOnTheWallClockWhenTheClocksGoForwardDuringASlot)
{
    // A Thursday afternoon, inside the level rush's second slot.
    Game game{Save().AtLevel(31), {.date = {2024, 6, 13, 15, 0, 0}}};
    ASSERT_TRUE(Player().IsLevelRushActive());
    game.Host().TestClock().ChangeOffsetAt(DateTime::UtcNow().AddMinutes(10), TimeSpan::FromHours(1));
    // Twenty minutes from 15:00, with an hour skipped on the way, give 16:20. The slot still
    // closes when the clock reads 17:00, so it lasts an hour less than it would have.
    PlayFor(game, 20 * MINUTE);
    ASSERT_EQ(TimeManager::TimeNow().Hour(), 16);
    PlayUntil(game, {2024, 6, 13, 16, 59, 57});
    EXPECT_TRUE(Player().IsLevelRushActive());
    EXPECT_THAT(*TimeManager::NextLevelRushString, testing::AnyOf("00:00:02", "00:00:01"));
    PlayFor(game, 3);
    EXPECT_FALSE(Player().IsLevelRushActive());
}

TEST(WeeklyEvents, AQuestStoredInAnEarlierSlotIsNotTheCurrentOne)
{
    Game game{Save().AtLevel(25)};
    Player().SetMedalQuestActive(true);
    Player().SetMedalQuestMedalCount(7);
    // An hour later the slot is still the same and the seven medals count. Three days later
    // another slot applies, and the count must read 0.
    game.Suspend(HOUR);
    EXPECT_TRUE(Player().IsThisCurrentMedalQuest());
    EXPECT_EQ(Player().GetMedalQuestMedalCount(), 7);
    game.Suspend(3 * DAY);
    EXPECT_FALSE(Player().IsThisCurrentMedalQuest());
    EXPECT_EQ(Player().GetMedalQuestMedalCount(), 0);
}

TEST(ServerEvents, ASnapshotWithoutAStatusLeavesThatCountdownAlone)
{
    Game game;
    Player().SetNextStarClashTime({.hours = 100});
    // Carries a status for the friendly fun but none for the star clash, whose 100 hours must
    // therefore run on untouched. With running and finished both set, finished wins.
    Backend::DataStructures::ServerSnapshot snapshot;
    snapshot.user.emplace();
    snapshot.friendlyFunStatus = {.running = true, .finished = true};
    Backend::API::OnServerSnapshot.Raise(snapshot);
    PlayFor(game, 1);
    EXPECT_EQ(*TimeManager::NextTimeClashString, "99:59:59");
    EXPECT_EQ(*TimeManager::NextFriendlyFunString, "Finished");
}

TEST(Offers, TheLimitedOneHasItsIdBeforeItIsAnnounced)
{
    Game game{Save().With(IS_PAYING_USER, true), {.date = {2024, 5, 1}}};
    int announcedId = -1;
    // Reads the id inside the callback, so an announcement made before the new id is stored would
    // record the old one.
    PlayerData::OnLimitedOfferStateChanged.Subscribe(Engine::Lifetime(),
                                                     [&] { announcedId = Player().ShopLimitedOfferRewardID(); });
    std::set<int> ids;
    for (int day = 0; day < 90; ++day) {
        game.Suspend(DAY);
        Player().CheckLimitedOfferDialog();
        EXPECT_EQ(Player().ShopLimitedOfferActive(), TimeManager::TimeNow().Day() % 3 == 0);
        // Also holds on days without an announcement: the id may not change silently. The initial
        // -1 would end up in the set below if nothing had been announced by the first day.
        EXPECT_EQ(announcedId, Player().ShopLimitedOfferRewardID());
        ids.insert(announcedId);
    }
    EXPECT_THAT(ids, testing::ElementsAre(0, 1, 2, 3));
}

TEST(Offers, TheSpecialOneRotatesOnceADayAndEndsAtMidnightEvenWhenPaused)
{
    Game game{Save().With(SHOP_SPECIAL_OFFER_REWARD_ID, 3)};
    SetClock(game, {2024, 6, 16, 22, 0, 0});
    // Called twice on the same day, the rotation may take only one step, from the saved 3 round to
    // 0.
    TimeManager::Instance->InitializeShopSpecialOffer();
    TimeManager::Instance->InitializeShopSpecialOffer();
    EXPECT_EQ(Player().ShopSpecialOfferRewardID(), 0);
    EXPECT_FALSE(Player().ShopSpecialOfferAlreadyPurchased());
    PlayFor(game, 1);
    EXPECT_EQ(*TimeManager::NextShopSpecialOfferString, "01:59:59");

    game.Suspend(3 * HOUR);
    game.Advance(1.1);
    EXPECT_EQ(*TimeManager::NextShopSpecialOfferString, "Finished");
}

TEST(DailyChallenge, CompletesOnceAndMovesOnAtTheLastMidnightOfAMonth)
{
    Game game{Save().With(DAILY_CHALLENGE_QUEST_ID, QuestType::BLOCKS), {.date = {2024, 2, 29, 23, 59, 0}}};
    Player().IncreaseDailyChallenge(249);
    EXPECT_FALSE(Player().DailyChallengeCompleted());
    // Added to 249 this would overflow an int, so the sum has to be capped at the goal of 250.
    Player().IncreaseDailyChallenge(std::numeric_limits<int>::max());
    PlayUntil(game, {2024, 2, 29, 23, 59, 59});
    EXPECT_EQ(Player().DailyChallengeQuestProgress(), 250);
    EXPECT_TRUE(Player().DailyChallengeCompleted());

    // Crosses from 29 February into March. Quest, progress and completion start afresh, but the
    // reward earned before midnight has to stay pending.
    PlayFor(game, 3);
    EXPECT_EQ(Player().DailyChallengeQuestId(), QuestType::DOUBLE_STAR);
    EXPECT_EQ(Player().DailyChallengeQuestProgress(), 0);
    EXPECT_FALSE(Player().DailyChallengeCompleted());
    EXPECT_TRUE(Player().DailyChallengeRewardPending());
}

TEST(DailyChallenge, FollowsMidnightWhenDaylightSavingStarts)
{
    Game game{Save(), {.date = {2024, 3, 31, 22, 50, 0}}};
    game.Host().TestClock().ChangeOffsetAt(DateTime::UtcNow().AddMinutes(1), TimeSpan::FromHours(1));
    // The clock jumps from 22:51 to 23:51, so after these 69 minutes it reads 00:59 on 1 April
    // while the challenge still belongs to the 31st. It moves on after 70 minutes, at midnight by
    // the offset in force when the test began.
    PlayFor(game, HOUR + 9 * MINUTE);
    EXPECT_EQ(Player().DailyChallengeDay(), 31);
    PlayFor(game, MINUTE + 3);
    EXPECT_EQ(Player().DailyChallengeDay(), 1);
}

} // namespace
