/*
 * Checks how lives are lost, refilled and made infinite, both in running play and across pauses,
 * restarts and kills. A test sets lives and the next refill time, lets the test clock move on, and
 * compares the count and the countdown texts of TimeManager. Refills come every 30 minutes up to
 * five lives, and the sums in these tests all rest on that.
 */
#include "player/PlayerTest.h"

using namespace PlayerKeys;
using platform::TimeSpan;

namespace {

TEST(Lives, RefillWhileTheGameIsClosed)
{
    Game game;
    const auto start = TimeManager::TimeNow();
    Player().DecreaseHealth();
    PlayUntil(game, start.AddMinutes(10));
    Player().DecreaseHealth();
    PlayUntil(game, start.AddMinutes(11));
    EXPECT_EQ(Player().GetHealth(), 3);
    EXPECT_TRUE(game.Shows("19:00"));
    EXPECT_FALSE(game.Shows("FULL"));

    // The lives went at 0 and 10 minutes, but one countdown runs from the first loss, so refills
    // come at 30 and 60. These 49 minutes and 5 seconds on top of the 11 played end just past the
    // second.
    game.Restart(49 * MINUTE + 5);
    game.UntilMenu();
    EXPECT_EQ(game.Text("LifeCount"), "5");
    EXPECT_TRUE(game.Shows("FULL"));
}

TEST(Lives, RefillOneByOneUpToFiveWhileTheGameRuns)
{
    Game game{Save().WithLives(3).With(NEXT_HEALTH_TIME, TimeSpan::FromMinutes(1))};
    PlayFor(game, 2 * MINUTE);
    EXPECT_EQ(Player().GetHealth(), 4);
    PlayFor(game, 28 * MINUTE);
    EXPECT_EQ(Player().GetHealth(), 4);
    // Now 65 minutes in. The refills were due at 1, 31 and 61 minutes, and the last finds five
    // lives and adds none.
    PlayFor(game, 35 * MINUTE);
    EXPECT_EQ(Player().GetHealth(), 5);
}

TEST(Lives, CatchUpAfterAPauseAndKeepTheirRhythm)
{
    struct Case {
        int lives;
        double overdue;
        int livesAfter;
        double nextIn;
    };
    Game game;
    // With 2 lives and 3700 seconds overdue, refills fall at 0, 1800 and 3600 seconds, which makes
    // 5 lives and leaves 1800 - 100 = 1700 seconds. Someone with 4 lives stops at 5 and someone
    // with 7 keeps them, yet the countdown holds the same phase.
    for (const Case& each : {Case{3, -10, 3, 10},
                             {3, 0, 4, 1800},
                             {2, 3700, 5, 1700},
                             {4, 3700, 5, 1700},
                             {7, 3700, 7, 1700},
                             {0, 200 * 365 * DAY, 5, 1800}}) {
        Player().SetHealth(each.lives);
        Player().SetNextHealthTime(TimeManager::TimeNow().AddSeconds(100));
        // The refill is due in 100 seconds, so an overdue of -10 ends the pause ten seconds before
        // it.
        game.Suspend(100 + each.overdue);
        EXPECT_EQ(Player().GetHealth(), each.livesAfter) << each.overdue;
        EXPECT_NEAR(Player().GetTimeToNextHealth().TotalSeconds(), each.nextIn, 1) << each.overdue;
    }
}

TEST(Lives, ACountdownThatSkipsZeroStillRenews)
{
    Game game{Save().WithLives(2)};
    Player().SetNextHealthTime(TimeManager::TimeNow());
    game.Advance(1.1);
    EXPECT_EQ(Player().GetHealth(), 3);
    EXPECT_EQ(*TimeManager::NextHealthInString, "00:00");
}

TEST(Lives, BeingKilledInALevelCostsOneLifeAndTheRushOnce)
{
    Game game{Save().AtLevel(31).WithTutorialsSeen().With(LEVEL_RUSH_STATE, 2)};
    ASSERT_EQ(Player().GetLevelRushState(), 2);
    game.DraftLevel({"rrrr", "bbgg"});
    game.StartLevel();
    for (int start = 0; start < 2; ++start) {
        // The first kill happens inside the level and is charged. The second happens in the menu,
        // so the counts must stay as they were.
        game.KillAndRestart(10);
        game.UntilMenu();
        EXPECT_EQ(Player().GetHealth(), 4);
        EXPECT_EQ(Player().GetLevelRushState(), 0);
    }
}

TEST(Lives, ClosingTheGameDuringASecondTryCostsOneToo)
{
    Game game{Save().AtLevel(11).WithTutorialsSeen()};
    game.DraftLevel(Drawing(6, "rr*****"), {.objectives = {{GameObjectiveType::OBJECTIVE_BLOCK_BLUE, 200}}});
    game.StartLevel();
    game.LoseLevel();
    game.Tap("TryAgain");
    game.UntilPlayable();
    game.Restart();
    game.UntilMenu();
    // One life for the lost try and one for the try that was closed: 5 - 2 = 3.
    EXPECT_EQ(Player().GetHealth(), 3);
}

TEST(Lives, AnAbandonedLevelIsForgivenOnceItsLifeWouldHaveRefilled)
{
    // The refill time lies 31 minutes in the past, more than one whole refill, so the unfinished
    // level costs nothing.
    Game game{Save().With(GAME_IN_PROGRESS_KEY, true).With(NEXT_HEALTH_TIME, TimeSpan::FromMinutes(-31))};
    EXPECT_EQ(Player().GetHealth(), 5);
    EXPECT_FALSE(Player().IsGameInProgress());
}

TEST(Lives, InfiniteOnesAreNeverLostAndEndWithAFullSet)
{
    Game game{Save().WithLives(2)};
    Player().StartInfiniteLives({.minutes = 61});
    Player().DecreaseHealth();
    PlayFor(game, 30);
    // Here 60 minutes and 30 seconds remain, shown as hours and minutes. Below one hour the text
    // changes to minutes and seconds.
    EXPECT_EQ(*TimeManager::InfiniteLivesEndString, "01:00");
    PlayFor(game, 31);
    EXPECT_EQ(*TimeManager::InfiniteLivesEndString, "59:59");
    // Leaves one second of the 61 minutes, so the old count of 2 must still stand. The next three
    // seconds cross the end and fill the lives.
    PlayFor(game, HOUR - 2);
    EXPECT_EQ(Player().GetHealth(), 2);
    PlayFor(game, 3);
    EXPECT_FALSE(Player().InfiniteLivesEnabled());
    EXPECT_EQ(Player().GetHealth(), 5);
}

} // namespace
