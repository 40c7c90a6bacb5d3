/*
 * Checks the events reached from the menu: quests, the events panel, video offers, the piggy bank
 * and purchases. Each test starts from a save that is one step away from what it wants to see,
 * takes that step through the interface, and then compares PlayerData or the stock with what was
 * shown. Where a button depends on a loaded video, ReloadMenuWithAVideo has to come first, and
 * OpenPanel has to follow it, since the reload replaces the whole menu.
 */
#include "board/GameBoard.h"
#include "core/app/ApplicationManager.h"
#include "events/EventsSupport.h"
#include "events/MenuEventManager.h"
#include "events/MenuEventsPanel.h"
#include "events/medals/MedalQuestDialog.h"
#include "events/offers/LimitedOfferDialog.h"
#include "events/piggy/OpenPiggyBankDialog.h"
#include "events/piggy/PiggyBankDialog.h"
#include "events/rewards/DailyChallengeRewardDialog.h"
#include "events/rewards/OpenBoxDialog.h"
#include "events/rush/LevelRushDialog.h"
#include "events/wheel/SpinWheelDialog.h"
#include "level/dialogs/LevelPrepareDialog.h"
#include "menu/MenuManager.h"
#include "menu/bars/MenuLevelButton.h"
#include "menu/shop/ShopExtraOfferDialog.h"
#include "online/ads/AdManager.h"
#include "player/PlayerData.h"
#include "support/Online.h"

#include <gtest/gtest.h>

namespace {

using namespace PlayerKeys;

const platform::DateTime TUESDAY{2024, 6, 11, 12, 0, 0};

void OpenPanel(Game& game)
{
    game.Tap("OpenEvents");
    // Lets the panel finish opening, as the tests go on to tap its entries and compare their
    // positions.
    game.Advance(1.2);
}

/// The video buttons are decided when the menu loads.
void ReloadMenuWithAVideo(Game& game)
{
    game.Until([] { return AdManager::Instance->IsRewardedVideoLoaded(); }, 120);
    ApplicationManager::Instance->StartMenuScene();
    // The old menu is still there when the scene change is requested. Without waiting for it to
    // go, UntilMenu could be satisfied by the menu that is about to be replaced.
    game.Until([old = MenuManager::Instance] { return !old; });
    game.UntilMenu();
}

TEST(MedalQuest, StartsOnATuesdayAndPaysItsFourPrizesForTheTwentiethMedal)
{
    // The quest is saved as inactive, so it is the Tuesday that has to start it.
    Game game{Save().AtLevel(25).WithTutorialsSeen().With(IS_MEDAL_QUEST_ACTIVE, false),
              {.date = TUESDAY, .keepsPopUps = true}};
    game.UntilDialog<MedalQuestDialog>();
    EXPECT_EQ(game.Text("MedalQuestDialog/Progress"), "0 / 20");
    game.Tap("Continue");
    game.UntilNoDialog();

    // One short of the goal of 20, so that a single win completes the quest.
    PlayerData::Instance->SetMedalQuestMedalCount(19);
    StartSmallLevel(game);
    game.WinLevelAndLeave();
    game.DismissDialogs();
    EXPECT_EQ(game.Text("MedalQuest"), "OPEN");
    EXPECT_TRUE(game.IsShown("MedalQuest/ReadyGlow"));

    game.Tap("MedalQuest");
    game.UntilDialog<MedalQuestDialog>();
    const std::vector<Node*> prizes = game.FindAll("Prize");
    ASSERT_EQ(prizes.size(), 4u);
    // The prizes have to be read before Continue is tapped, since the dialog closes on it.
    const Stock expected = WithShown(CurrentStock(), prizes);
    Hammer(game, "MedalQuestDialog/Continue");
    game.UntilNoDialog();
    EXPECT_EQ(CurrentStock(), expected);

    game.Restart(60);
    game.UntilMenu();
    EXPECT_FALSE(game.IsShown("MedalQuest"));
    // Restart takes seconds. Three and a quarter days after Tuesday noon it is Friday evening,
    // when the quest is back with its medals at zero.
    game.Restart(3.25 * 24 * 60 * 60);
    game.UntilMenu();
    EXPECT_TRUE(game.IsShown("MedalQuest"));
    EXPECT_EQ(PlayerData::Instance->GetMedalQuestMedalCount(), 0);
}

TEST(LevelRush, RisesWithAWinAndIsLostWithALife)
{
    Game game{Save().AtLevel(30).WithTutorialsSeen().With(IS_LEVEL_RUSH_ACTIVE, false), {.keepsPopUps = true}};
    // Draws the stages as one character each, a star for a fully opaque one, so that "*--" means
    // one stage reached out of three.
    const auto litStages = [&game] {
        std::string lit;
        for (const Node* stage : game.FindAll("LevelRushDialog/Stage")) {
            lit += stage->alpha == 1 ? '*' : '-';
        }
        return lit;
    };
    game.UntilDialog<LevelRushDialog>();
    EXPECT_EQ(litStages(), "---");
    game.DismissDialogs();

    StartSmallLevel(game);
    game.WinLevelAndLeave();
    game.DismissDialogs();
    EXPECT_TRUE(MenuManager::Instance->levelButton->trophyJumpWrapper->IsActive());
    OpenPanel(game);
    game.Tap("TrophyRush/Button");
    game.UntilDialog<LevelRushDialog>();
    // The panel must have closed by the time the dialog it opened is up.
    EXPECT_FALSE(MenuEventsPanel::Instance->IsVisible());
    EXPECT_EQ(litStages(), "*--");
    game.DismissDialogs();

    StartSmallLevel(game);
    game.LoseLevel();
    // A single lost level drops the state all the way to 0.
    EXPECT_EQ(PlayerData::Instance->GetLevelRushState(), 0);
}

TEST(LevelRush, StartsALevelWithARocketAndABarrelForEachStage)
{
    // Stage 0 is the counter-check: the small board has none of these pieces of its own, so the
    // two of each at stage 2 must come from the rush.
    for (const int stage : {0, 2}) {
        Game game{Save().AtLevel(31).WithTutorialsSeen().With(LEVEL_RUSH_STATE, stage)};
        StartSmallLevel(game);
        game.Advance(4);
        std::map<char, int> pieces;
        for (const std::string& row : DrawBoard(*GameBoard::Instance)) {
            for (const char piece : row) {
                ++pieces[piece];
            }
        }
        // A rocket is drawn as '-' or '|' depending on which way it lies, so both are added up.
        EXPECT_EQ(pieces['-'] + pieces['|'], stage);
        EXPECT_EQ(pieces['O'], stage);
    }
}

TEST(EventsPanel, LockedEntriesComeLastAndSwallowTaps)
{
    Game game{Save().AtLevel(15), {.size = {1080, 2340}}};
    OpenPanel(game);
    float above = game.Find("FreeBoosters").Position().y;
    for (const char* entry : {"WeeklyGift", "FreeSpin", "DailyChallenge", "Piggy"}) {
        const float y = game.Find(entry).Position().y;
        // The y axis points up, so each entry further down the panel must have a smaller y than
        // the one before.
        EXPECT_LT(y, above) << entry;
        above = y;
    }
    // Under the lock only its own words are left to read.
    EXPECT_TRUE(game.IsShown("WeeklyGift/Description"));
    for (const char* entry : {"FreeSpin", "DailyChallenge", "Piggy"}) {
        EXPECT_FALSE(game.IsShown(std::string(entry) + "/Description")) << entry;
        EXPECT_FALSE(game.IsShown(std::string(entry) + "/Time")) << entry;
        EXPECT_TRUE(game.IsShown(std::string(entry) + "/Lock")) << entry;
    }
    const Rect piggy = game.Find("Piggy").WorldRect();
    // Aims 15% of the width in from the right edge, at half height. On an entry 200 wide that ends
    // at x = 300, this is x = 270.
    game.TapAt({piggy.max.x - piggy.Size().x * 0.15f, piggy.Centre().y});
    game.Advance(0.5);
    EXPECT_EQ(game.Dialog(), nullptr);
    EXPECT_TRUE(MenuEventsPanel::Instance->IsVisible());

    game.PressKey(platform::Key::Escape);
    game.Advance(0.5);
    EXPECT_FALSE(MenuEventsPanel::Instance->IsVisible());
    // Escape must be used up by closing the panel and not open a dialog as well.
    EXPECT_EQ(game.Dialog(), nullptr);
}

TEST(EventsPanel, OffersTheSpecialOfferUntilItIsBought)
{
    Game game{Save().AtLevel(31).With(SHOP_SPECIAL_OFFER_ALREADY_PURCHASED_THIS_TIME, false)};
    OpenPanel(game);
    game.Tap("EventsPanel/SpecialOffer/Button");
    game.UntilDialog<ShopExtraOfferDialog>();
    game.Tap("ShopExtraOfferDialog/Buy");
    ConfirmPurchase(game);
    game.DismissDialogs();
    OpenPanel(game);
    EXPECT_FALSE(game.IsShown("EventsPanel/SpecialOffer"));
}

TEST(VideoOffers, TheDailyGiftComesFirstAndTheCoinsOnTheNextVisit)
{
    Game game{Save().AtLevel(17).WithCoins(0)};
    ReloadMenuWithAVideo(game);
    // Both offers need a video, but the coins stay hidden as long as the daily gift is to be had.
    EXPECT_FALSE(game.IsShown("AdGold"));
    game.Tap("DailyAd");
    WatchVideo(game);
    game.UntilDialog<OpenBoxDialog>();
    EXPECT_EQ(game.Text("OpenBoxDialog/Title"), "Special Reward!");
    // Nothing may wait behind the gift, so one video leads to one reward.
    EXPECT_EQ(DialogManager::Instance->QueueLength(), 0u);
    game.DismissDialogs();
    EXPECT_FALSE(game.IsShown("DailyAd") || game.IsShown("AdGold"));

    ReloadMenuWithAVideo(game);
    game.Tap("AdGold");
    WatchVideo(game);
    game.UntilDialog<DailyChallengeRewardDialog>();
    const int coins = std::stoi(game.Text("Prize"));
    Hammer(game, "Continue");
    game.UntilNoDialog();
    // The save starts with no coins, so the balance must equal the number read from the prize.
    EXPECT_EQ(PlayerData::Instance->GetCoins(), coins);

    ReloadMenuWithAVideo(game);
    EXPECT_FALSE(game.IsShown("DailyAd") || game.IsShown("AdGold"));
}

TEST(VideoOffers, ASecondVideoPaysDoubleInPlaceOfContinue)
{
    Game game{Save().AtLevel(17).WithCoins(0)};
    ReloadMenuWithAVideo(game);
    game.Open<DailyChallengeRewardDialog>("Coins For You!", 15, true);
    // Waits in the queue behind the first dialog with its default prize of 100 coins. Seeing that
    // prize below shows that the first dialog closed by itself after paying 15 twice, and a
    // balance of 30 shows that the second has not paid yet.
    DialogManager::Show<DailyChallengeRewardDialog>();
    game.Tap("Double");
    WatchVideo(game);
    game.Advance(1);
    EXPECT_EQ(PlayerData::Instance->GetCoins(), 30);
    EXPECT_EQ(game.Text("Prize"), "100 Coins");
}

TEST(VideoOffers, TheFreeSpinAndTheBoostersAreUsedUp)
{
    Game game{Save().AtLevel(17).WithTutorialsSeen()};
    ReloadMenuWithAVideo(game);
    OpenPanel(game);
    game.Tap("FreeSpin/Button");
    WatchVideo(game);
    game.UntilDialog<SpinWheelDialog>();
    game.DismissDialogs();

    ReloadMenuWithAVideo(game);
    OpenPanel(game);
    game.Tap("FreeBoosters/Button");
    WatchVideo(game);
    game.UntilDialog<LevelPrepareDialog>();
    const Stock stock = CurrentStock();
    EXPECT_GE(stock.at("BOLT_POWER"), 10);
    // Both powers are granted together, so their remaining minutes must agree.
    EXPECT_EQ(stock.at("BOLT_POWER"), stock.at("COOKIE_POWER"));
    game.DismissDialogs();

    ReloadMenuWithAVideo(game);
    OpenPanel(game);
    for (const std::string entry : {"FreeSpin", "FreeBoosters"}) {
        game.Tap(entry + "/Button");
        game.Advance(0.5);
        // A video is loaded at this point, so the sheet stays away because the offers are used up.
        // The time shown on each entry says the same.
        EXPECT_FALSE(game.IsShown("VideoSheet")) << entry;
        EXPECT_TRUE(game.IsShown(entry + "/Time")) << entry;
    }
}

TEST(VideoOffers, AskThePlayerToWaitWhileNoVideoIsLoaded)
{
    Game game{Save().AtLevel(17)};
    // The next video is only loaded once this one has ended.
    AdManager::Instance->ShowRewardedVideoFor(RewardedAdType::EXTRA_MOVES);
    // Asks for the spin while the first video is still running, when no other is loaded. The
    // player is told to wait, and the free spin must not be used up by the attempt.
    MenuEventManager::Instance->SpinWheelClicked();
    CloseVideoEarly(game);
    game.Advance(0.3);
    EXPECT_TRUE(game.Shows("Ad is loading. Please wait..."));
    EXPECT_TRUE(PlayerData::Instance->FreeSpinReady());
}

TEST(PiggyBank, FillsIsBoughtWakesUpAndRisesATier)
{
    // One star short of the 30 the bank holds, so a single win fills it.
    Game game{Save().AtLevel(33).WithTutorialsSeen().With(PIGGYBANK_STARS, 29), {.keepsPopUps = true}};
    EXPECT_EQ(game.Text("PiggyBank"), "29 / 30");
    StartSmallLevel(game);
    game.WinLevelAndLeave();
    game.UntilDialog<PiggyBankDialog>();
    EXPECT_EQ(game.Text("PiggyBank"), "FULL!");

    const int coins = PlayerData::Instance->GetCoins();
    // The dialog must withstand Escape, as the purchase is made in it right afterwards.
    game.PressKey(platform::Key::Escape);
    game.Tap("PiggyBankDialog/Buy");
    ConfirmPurchase(game);
    game.UntilDialog<OpenPiggyBankDialog>();
    Hammer(game, "WakeUp");
    game.Advance(4.5);
    EXPECT_EQ(game.Text("Hint"), "Well done!");
    game.UntilNoDialog(1);
    EXPECT_EQ(PlayerData::Instance->GetCoins(), coins + 300);
    // Waking the pig empties the bank and moves it to the next tier, which takes 35 stars where
    // the last took 30.
    EXPECT_EQ(game.Text("PiggyBank"), "0 / 35");
}

TEST(LimitedOffer, GrantsWhatItAdvertises)
{
    for (int offer = 0; offer < PlayerData::OFFER_COUNT; ++offer) {
        // Everything an offer can contain starts at zero, so the stock after the purchase is
        // exactly what was bought. Each offer gets a game of its own, which keeps the purchases
        // apart.
        Game game{Save().AtLevel(23).WithCoins(0).WithBoosters(0).WithPowers(0)};
        PlayerData& player = *PlayerData::Instance;
        player.SetShopLimitedOfferRewardID(offer);
        game.Open<LimitedOfferDialog>();
        game.Advance(2.3);
        const std::string advertised = game.Text("LimitedOfferDialog/Description");
        game.Tap("LimitedOfferDialog/Buy");
        ConfirmPurchase(game);

        Stock stock = CurrentStock();
        // The stock has minutes rounded up, so a power bought for 2 hours a moment ago still reads
        // 120, and 120 / 60 gives 2. Unlimited lives are not part of the stock and are taken from
        // their finish time, which the format rounds to whole hours.
        EXPECT_EQ(advertised,
                  fmt::format("{} Coins\n{} Boosters\n{} Powers\nUnlimited Lives for {:.0f}h\nBolt & Cookie for {}h",
                              stock["COINS"], stock["ROCKET"] + stock["BARREL"] + stock["STAR"],
                              stock["WAND"] + stock["BOOMERANG"] + stock["BOWLING_BALL"] + stock["SHUFFLE"],
                              player.GetInfiniteLivesFinishTime().TotalSeconds() / 3600, stock["BOLT_POWER"] / 60));
        game.UntilGone("LimitedOfferDialog");
    }
}

} // namespace
