/*
 * Opens the boxes, chests, gifts and cards and checks that each pays what it shows, once, however
 * often it is tapped or the game restarted. Restarts fall between the steps, to find out which
 * step uses a reward up. A test takes the stock before the opening, and ExpectClaimPaysCards then
 * reads the cards, claims them and compares.
 */
#include "events/EventsSupport.h"
#include "events/daily/DailyBonusDialog.h"
#include "events/rewards/DailyChallengeRewardDialog.h"
#include "events/rewards/MultiBoxRewardDialog.h"
#include "events/rewards/OpenBoxDialog.h"
#include "events/rewards/OpenChestDialog.h"
#include "events/rewards/OpenGiftDialog.h"
#include "events/rewards/OpenTeamChestDialog.h"
#include "events/weekly/WeeklyGiftPreviewDialog.h"
#include "player/PlayerData.h"

#include <gtest/gtest.h>

namespace {

using namespace PlayerKeys;
using Backend::PendingRewardType;

constexpr double DAY = 24 * 60 * 60;
const GameOptions WITH_POP_UPS{.keepsPopUps = true};

/// Claims the opened rewards impatiently, and expects exactly what the cards show on top of `before`.
void ExpectClaimPaysCards(Game& game, const Stock& before, std::size_t cardCount)
{
    game.Until([&game] { return game.CanTap("Claim"); });
    game.Advance(1);
    const std::vector<Node*> cards = game.FindAll("RewardCard");
    // A wrong number ends this helper alone, and the calling test goes on with its next line.
    ASSERT_EQ(cards.size(), cardCount);
    const Stock expected = WithShown(before, cards);
    Hammer(game, "Claim");
    game.UntilNoDialog();
    EXPECT_EQ(CurrentStock(), expected);
}

// A save in which a server reward has been stored but not yet opened, so the next start has to
// offer it without any server.
Save Owed(PendingRewardType reward)
{
    return Save().AtLevel(3).With(SERVER_REWARD_STORED_KEY, true).With(SERVER_REWARD_TYPE_KEY, reward);
}

TEST(Openings, TheDailyBoxPaysAtClaimAndOnceADay)
{
    Game game{Save().AtLevel(5).WithAnnouncements(), WITH_POP_UPS};
    const Stock before = CurrentStock();
    game.Tap("Open");
    game.Advance(3);
    // The box is open but not claimed, so nothing may have been paid. After the restart it must be
    // offered again, and `before` still holds for the claim.
    EXPECT_EQ(CurrentStock(), before);

    game.Restart();
    game.UntilDialog<OpenBoxDialog>();
    EXPECT_EQ(game.Text("OpenBoxDialog/Title"), "Daily Reward!");
    game.PressKey(platform::Key::Escape);
    Hammer(game, "Open");
    ExpectClaimPaysCards(game, before, 1);

    game.Restart(60);
    game.UntilMenu();
    EXPECT_EQ(game.Dialog(), nullptr);
    game.Restart(DAY);
    game.UntilDialog<OpenBoxDialog>();
}

TEST(Openings, TheSixthCountedDayOpensTheWeeklyGift)
{
    // Five counted days make this day 6, with one day to go. The restart a day later counts the
    // sixth and brings day 7 with its gift.
    Game game{Save().AtLevel(3).With(WEEKLY_REWARD_DAYS_COUNT_KEY, 5).With(WEEKLY_REWARD_DAYS_FIXED, true),
              WITH_POP_UPS};
    game.Tap("OpenEvents");
    EXPECT_EQ(game.Text("WeeklyGift/Time"), "1 day");
    game.Advance(1.2);
    game.Tap("WeeklyGift/Button");
    game.UntilDialog<WeeklyGiftPreviewDialog>();
    EXPECT_EQ(game.Text("Day"), "Day 6");
    game.Tap("Continue");
    game.UntilNoDialog();

    game.Restart(DAY);
    game.UntilDialog<WeeklyGiftPreviewDialog>();
    EXPECT_EQ(game.Text("Day"), "Day 7");
    const Stock before = CurrentStock();
    Hammer(game, "Claim");
    game.UntilDialog<OpenGiftDialog>();
    Hammer(game, "Open");
    // The week is used up as soon as the gift is opened, before its cards are claimed.
    EXPECT_FALSE(PlayerData::Instance->WeeklyRewardAvaliable());
    EXPECT_EQ(PlayerData::Instance->WeeklyRewardDaysCount(), 0);
    ExpectClaimPaysCards(game, before, 5);
}

TEST(Openings, BothChestsPayWhatTheyShow)
{
    Game game{Save().AtLevel(30).With(STAR_CHEST_CURRENT_STARS, 25)};
    for (const char* chest : {"LevelChest", "StarChest"}) {
        SCOPED_TRACE(chest);
        const Stock before = CurrentStock();
        game.Tap(chest);
        game.UntilDialog<OpenChestDialog>();
        Hammer(game, "Open");
        ExpectClaimPaysCards(game, before, 3);
    }
    EXPECT_TRUE(PlayerData::Instance->IsLevelChestClaimedAtCurrentLevel());
    // Opening the star chest costs 20 stars, so 25 leave 5.
    EXPECT_EQ(PlayerData::Instance->GetStarChestStarsCount(), 5);
}

TEST(Openings, TouchesDoubleThePaceOnlyOnce)
{
    Game game;
    game.Open<OpenChestDialog>(ChestType::STAR_CHEST);
    game.Tap("Open");
    // Neither tap aims at a control. If the second doubled the pace again, Claim would be there
    // before 1.8 seconds are over; doubled once, it appears between 1.8 and 2.3.
    game.TapAt({});
    game.TapAt({});
    game.Advance(1.8);
    EXPECT_FALSE(game.IsShown("Claim"));
    game.Advance(0.5);
    EXPECT_TRUE(game.CanTap("Claim"));
}

TEST(Openings, TheTeamChestStaysOwedUntilItIsOpened)
{
    Game game{Owed(PendingRewardType::TEAM_CHEST), WITH_POP_UPS};
    game.UntilDialog<OpenTeamChestDialog>();
    // Having seen the dialog is not enough to settle the reward. It is cleared by the tap on Open,
    // ahead of the claim.
    game.Restart();
    game.UntilDialog<OpenTeamChestDialog>();
    const Stock before = CurrentStock();
    Hammer(game, "Open");
    EXPECT_FALSE(PlayerData::Instance->IsServerRewardStored());
    ExpectClaimPaysCards(game, before, 3);
}

TEST(Openings, BoxesStayOwedUntilClaimedAndPayOnceHoweverFastTheyAreTapped)
{
    for (const auto& [reward, boxes] :
         {std::pair(PendingRewardType::FRIENDLY_FUN_1, 1u), std::pair(PendingRewardType::FRIENDLY_FUN_2, 3u),
          std::pair(PendingRewardType::FRIENDLY_FUN_3, 5u)}) {
        Game game{Owed(reward), WITH_POP_UPS};
        // One box is opened and left unclaimed, and the restart must still bring all of them back.
        game.Tap("Box");
        game.Restart();
        game.UntilDialog<MultiBoxRewardDialog>();
        game.Advance(4);
        const Stock before = CurrentStock();
        for (const Node* box : game.FindAll("Box")) {
            // Checked before each box, so Claim may not appear until the last one has been tapped.
            // The second tap, a tenth of a second later, must not count as another opening.
            EXPECT_FALSE(game.IsShown("Claim"));
            game.TapAt(box->Position());
            game.Advance(0.1);
            game.TapAt(box->Position());
        }
        ExpectClaimPaysCards(game, before, boxes);
        EXPECT_FALSE(PlayerData::Instance->IsServerRewardStored());
    }
}

TEST(Openings, TheChallengeCoinsStayPendingUntilPaid)
{
    Game game{Save().AtLevel(3).WithCoins(10).With(DAILY_CHALLENGE_REWARD_PENDING, true), WITH_POP_UPS};
    game.UntilDialog<DailyChallengeRewardDialog>();
    game.Restart();
    game.UntilDialog<DailyChallengeRewardDialog>();
    EXPECT_EQ(game.Text("Prize"), "100 Coins");
    EXPECT_FALSE(game.IsShown("Double"));
    Hammer(game, "Continue");
    game.UntilNoDialog();
    // The 10 coins from the save plus 100, although Hammer taps Continue up to three times.
    EXPECT_EQ(PlayerData::Instance->GetCoins(), 110);
    EXPECT_FALSE(PlayerData::Instance->DailyChallengeRewardPending());
}

TEST(Openings, OnlyTheFirstCardPickedPays)
{
    Game game{Save().AtLevel(3).WithAnnouncements()};
    game.Open<DailyBonusDialog>();
    game.Advance(1.5);
    const std::vector<Node*> cards = game.FindAll("Card");
    // Worked out before the pick, from the third card alone. The tap on another card follows at
    // once and must add nothing.
    const Stock expected = WithShown(CurrentStock(), {cards[2]});
    game.TapAt(cards[2]->Position());
    game.TapAt(cards[5]->Position());
    Hammer(game, "Claim");
    game.UntilNoDialog();
    EXPECT_EQ(CurrentStock(), expected);
    EXPECT_FALSE(PlayerData::Instance->IsDailyBonusReady());
}

} // namespace
