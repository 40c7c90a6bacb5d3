/*
 * Plays through the return from a level to the menu: the celebration of stars and medal, the chain
 * of dialogs after it, and the coins that fly to the counter. The tests build a Game on a chosen
 * Save, move its time forward by hand, and read back texts, dialogs and player data. State travels
 * through singletons such as PlayerData::Instance and through static flags, so it has to be set
 * before the menu or the chain that reads it is started.
 */
#include "core/app/ApplicationManager.h"
#include "core/input/Controls.h"
#include "core/pools/MenuPool.h"
#include "level/LevelManager.h"
#include "level/data/LevelEndedData.h"
#include "level/dialogs/LevelPrepareDialog.h"
#include "level/results/LevelCompletedDialog.h"
#include "level/tutorials/LevelButtonTutorialDialog.h"
#include "menu/MenuManager.h"
#include "menu/PopUpChain.h"
#include "menu/chapters/ChapterPreviewDialog.h"
#include "menu/effects/FloatingCoinsAnimation.h"
#include "menu/pager/MenuScroll.h"
#include "menu/settings/RateUsDialog.h"
#include "player/PlayerData.h"
#include "player/chests/ChestManager.h"
#include "support/Online.h"

#include <gtest/gtest.h>

namespace {

using Backend::PendingRewardType;
using Names = std::vector<std::string>;

/// Returns as the menu starts to celebrate.
void ArriveFromWin(Game& game, int stars)
{
    const auto result = std::make_shared<LevelEndedData>();
    result->achievedStars = stars;
    // Stars and medal are marked as owed before the scene starts, because the arriving menu is
    // what pays them out.
    PlayerData::Instance->SetWinStarsOwed(stars);
    PlayerData::Instance->SetIsWinMedalOwed(true);
    // Turns null once the old menu is gone, which is how the wait below tells the new menu from
    // the one being left. It is tested first, so Instance is not followed while the old menu still
    // exists.
    const Ref<MenuManager> before = MenuManager::Instance;
    ApplicationManager::Instance->StartMenuScene(result);
    game.Until([&] { return !before && MenuManager::Instance->IsLevelFinishedSequenceActive(); });
}

/// Closes the dialogs unanswered, and names them in the order in which they came.
Names Announced(Game& game)
{
    Names names;
    // Time stands still inside the loop, so it counts on the next dialog being open as soon as
    // Hide(true) returns. With no dialog open at the start, the list comes back empty.
    while (BaseDialog* dialog = game.Dialog()) {
        names.push_back(dialog->GetNode().Name());
        dialog->Hide(true);
    }
    game.Step();
    return names;
}

// Sets the conditions that are spread over saved keys, the player and static flags. Announcing a
// dialog uses its condition up, unless a reward is left untaken, so another full run needs another
// call. Dialogs that depend on the level, such as the nickname and the rating, come from the
// caller's Save instead.
void MakeEverythingDue()
{
    PlayerData& player = *PlayerData::Instance;
    PlayerKeys::DAILY_BONUS_EVENT_OPENED_DAY.Delete();
    player.SetIsServerRewardStored(true);
    player.SetServerRewardType(PendingRewardType::COINS_250);
    LevelCompletedDialog::piggyBankJustCompleted = true;
    PlayerKeys::IS_LEVEL_RUSH_ACTIVE.Set(true);
    PlayerKeys::IS_IN_TEAM_KEY.Set(true);
    player.IsLevelRushJustActivated = player.IsMedalQuestJustActivated = true;
    // Both flags together still lead to a single StarWarsDialog in the expected list.
    player.IsStarClashJustStarted = player.IsStarClashJustFinished = true;
    player.IsFriendlyFunJustFinished = player.IsTeamChestJustStarted = true;
    player.SetShopSpecialOfferAlreadyPurchased(false);
    MenuManager::IsLimitedOfferDialogPending = true;
    PlayerData::WeeklyRewardJustBecameAvailable = true;
    player.SetDailyChallengeRewardPending(true);
}

} // namespace

TEST(AfterLevel, TheFirstWinIsCelebratedAndLeadsToTheLevelButton)
{
    Game game{Save().WithTutorialsSeen()};
    game.StartLevel();
    game.WinLevel();
    game.Tap("Continue");
    game.Until([] { return MenuManager::Instance && MenuManager::Instance->IsLevelFinishedSequenceActive(); });
    const ChestButton_Star& chest = *ChestManager::Instance->starChestButton;

    // The times add up from the start of the sequence. At 0.2 s a tap on Settings is ignored, at
    // 1.85 s three stars are out but not yet counted, at 2.95 s the chest holds them, and by 3.65
    // s the label names the new level while input is still locked.
    game.Advance(0.2);
    game.TapAt(game.Find("Settings").Position());
    EXPECT_FALSE(game.Dialog());
    game.Advance(1.65);
    EXPECT_EQ(game.FindAll("MenuStarsDialog/Star").size(), 3u);
    EXPECT_EQ(chest.CurrentCount(), 0);
    game.Advance(1.1);
    EXPECT_EQ(chest.CurrentCount(), 3);
    EXPECT_EQ(game.Text("LevelText"), "Level 1");
    game.Advance(0.7);
    EXPECT_EQ(game.Text("LevelText"), "Level 2");
    EXPECT_TRUE(Controls::IsInputLocked());

    game.UntilDialog<ChapterPreviewDialog>(1);
    EXPECT_TRUE(game.Shows("Chapter unlocked!"));
    // The next chapter is still locked.
    game.Tap("Next");
    EXPECT_FALSE(game.Shows("Chapter unlocked!"));
    game.Tap("Previous");
    EXPECT_TRUE(game.Shows("Chapter unlocked!"));
    game.Tap("Continue");
    game.UntilDialog<LevelButtonTutorialDialog>();
    game.Advance(1);
    game.TapAt(game.Find("LevelButton").Position());
    game.UntilDialog<LevelPrepareDialog>();
}

// The pager is moved to the team page while the chapter dialog covers it. The tutorial has to
// return to the page with the level button, or the highlighted button would not lead on to the
// level.
TEST(AfterLevel, TheLevelButtonTutorialBringsBackThePageOfTheButton)
{
    Game game{Save().WithTutorialsSeen()};
    game.StartLevel();
    game.WinLevel();
    game.Tap("Continue");
    game.UntilDialog<ChapterPreviewDialog>();
    // As a tap on a tab just before the chapter showed would have.
    MenuManager::Instance->menuScroll->MoveTo(MenuModuleType::TEAM, true);
    game.Advance(1);
    game.Tap("Continue");
    game.UntilDialog<LevelButtonTutorialDialog>();
    game.Advance(1);
    game.Tap("HighlightedLevelButton");
    game.UntilDialog<LevelPrepareDialog>();
}

TEST(AfterLevel, AWinBringsStarsAndALossNone)
{
    Game game{Save().AtLevel(3).WithTutorialsSeen()};
    game.DraftLevel({"bbg", "grr", "yy#"});
    game.StartLevel();
    game.LoseLevel();
    game.Tap("Close");
    game.UntilMenu();
    // Long enough for stars to have landed, since after a first win they are counted by 2.95 s. A
    // zero read any sooner would prove nothing.
    game.Advance(3);
    EXPECT_EQ(PlayerData::Instance->GetStarChestStarsCount(), 0);
    EXPECT_EQ(game.Text("LevelText"), "Level 3");

    game.StartLevel();
    game.WinLevelAndLeave();
    EXPECT_GT(PlayerData::Instance->GetStarChestStarsCount(), 0);
    EXPECT_EQ(game.Text("LevelText"), "Level 4");
}

TEST(AfterLevel, TheChestTurnsReadyWithItsTwentiethStar)
{
    // Three stars on top of 18 make 21, so the count passes 19 and 20 one by one and goes beyond
    // the threshold. The sound must still be heard just once.
    Game game{Save().AtLevel(7).With(PlayerKeys::STAR_CHEST_CURRENT_STARS, 18)};
    ArriveFromWin(game, 3);
    const ChestButton_Star& chest = *ChestManager::Instance->starChestButton;
    game.Until([&] { return chest.CurrentCount() == 19; });
    EXPECT_FALSE(chest.Ready());
    game.Until([&] { return chest.CurrentCount() == 20; });
    EXPECT_TRUE(chest.Ready());
    game.UntilMenu();
    EXPECT_EQ(std::ranges::count(game.Sounds(), "fx/UI_CHEST_WIN"), 1);
}

TEST(AfterLevel, TheLastMedalEndsTheQuestAndDelaysTheChain)
{
    Game game{Save().AtLevel(27)};
    PlayerData& player = *PlayerData::Instance;
    player.SetMedalQuestActive(true);
    player.SetMedalQuestMedalCount(19);
    const auto result = std::make_shared<LevelEndedData>();
    result->achievedStars = 3;
    player.SetWinStarsOwed(3);
    player.SetIsWinMedalOwed(true);
    // Called directly on the menu that is already open, so that the sequence starts at a known
    // moment and its length can be measured. The nineteen medals and the one owed make twenty, and
    // the quest ends within this call, before any time has passed.
    MenuManager::Instance->OnMenuReady(result);

    EXPECT_TRUE(player.IsMedalQuestRewardAvailable());
    EXPECT_FALSE(player.IsMedalQuestActive());
    // 4.9 s and then 0.2 s more place the end of the sequence between 4.9 and 5.1 s.
    game.Advance(4.9);
    EXPECT_TRUE(MenuManager::Instance->IsLevelFinishedSequenceActive());
    game.Advance(0.2);
    EXPECT_FALSE(MenuManager::Instance->IsLevelFinishedSequenceActive());
}

TEST(PopUps, ComeInOrderAndFourOnlyAfterAWin)
{
    // The twelfth is an offer day, and level 76 asks for a nickname and for a rating.
    TestServer server;
    Game game{Save().AtLevel(76)};
    Connect(game, server);
    // Clears whatever the start and the connection brought up, so that the list holds the dialogs
    // of the chain alone.
    game.DismissDialogs();
    Names expected{"OpenBoxDialog",
                   "EventRewardDialog",
                   "PiggyBankDialog",
                   "ChooseNicknameDialog",
                   "RateUsDialog",
                   "LevelRushDialog",
                   "StarWarsDialog",
                   "FriendlyFunDialog",
                   "TeamChestDialog",
                   "MedalQuestDialog",
                   "ShopExtraOfferDialog",
                   "LimitedOfferDialog",
                   "WeeklyGiftPreviewDialog",
                   "DailyChallengeRewardDialog"};
    MakeEverythingDue();
    PopUpChain::RunLong();
    EXPECT_EQ(Announced(game), expected);

    // What has been announced is not announced again, unless its reward is still to be taken.
    PopUpChain::RunShort();
    EXPECT_EQ(Announced(game), (Names{"OpenBoxDialog", "DailyChallengeRewardDialog"}));

    MakeEverythingDue();
    // This flag is not among those that MakeEverythingDue resets, and the extra offer is expected
    // once more.
    PlayerData::WasSpecialOfferShownThisLaunch = false;
    PopUpChain::RunShort();
    // The short run leaves these three out, so 11 of the 14 remain in the same order. The limited
    // offer is pending again by now, which shows that the flag alone does not bring it up.
    for (const char* name : {"ChooseNicknameDialog", "RateUsDialog", "LimitedOfferDialog"}) {
        std::erase(expected, name);
    }
    EXPECT_EQ(Announced(game), expected);
}

TEST(PopUps, FollowTheLevel)
{
    // The two lists are what the long run and the short run announce at that level. Levels 51 and
    // 551 each open a chapter of fifty levels (551 = 11 × 50 + 1), while 601 lies past the last
    // level and gives the same dialog in both runs.
    const struct {
        int level;
        Names afterAWin;
        Names otherwise;
    } cases[] = {
        {1, {}, {}},
        {2, {"ChapterPreviewDialog", "LevelButtonTutorialDialog"}, {}},
        {10, {"UserPowerUnlockedDialog"}, {}},
        {11, {"RateUsDialog"}, {}},
        {12, {}, {}},
        {51, {"ChapterPreviewDialog"}, {}},
        {551, {"ChapterPreviewDialog"}, {}},
        {601, {"JoinHeavenTrialDialog"}, {"JoinHeavenTrialDialog"}},
    };
    // One game serves all cases, so what a case announces or marks as seen carries over into the
    // next.
    Game game;
    for (const auto& [level, afterAWin, otherwise] : cases) {
        LevelManager::SetCurrentLevelNumber(level);
        PopUpChain::RunLong();
        EXPECT_EQ(Announced(game), afterAWin) << level;
        PopUpChain::RunShort();
        EXPECT_EQ(Announced(game), otherwise) << level;
    }
}

TEST(PopUps, RewardsThatWereNeverTakenSurviveAQuit)
{
    const std::pair<PendingRewardType, const char*> rewards[] = {
        {PendingRewardType::FRIENDLY_FUN_2, "MultiBoxRewardDialog"},
        {PendingRewardType::TEAM_CHEST, "OpenTeamChestDialog"},
    };
    for (const auto& [type, dialog] : rewards) {
        // The rewards are written into the save, and keepsPopUps lets the menu bring its dialogs
        // up by itself: no run of the chain is asked for here. The type of the stored reward
        // decides which dialog comes first.
        Game game{Save()
                      .With(PlayerKeys::SERVER_REWARD_STORED_KEY, true)
                      .With(PlayerKeys::SERVER_REWARD_TYPE_KEY, type)
                      .With(PlayerKeys::DAILY_CHALLENGE_REWARD_PENDING, true),
                  {.keepsPopUps = true}};
        game.Restart();
        game.UntilMenu();
        EXPECT_EQ(Announced(game), (Names{dialog, "DailyChallengeRewardDialog"}));
    }
}

TEST(FlyingCoins, WaitForTheLastDialogAndCountUpAsOneSum)
{
    Game game{Save().WithCoins(1000)};
    game.Open<RateUsDialog>();
    // A second dialog on top of the first, so that hiding one still leaves one open and the coins
    // have to keep waiting.
    DialogManager::Show<RateUsDialog>();
    // Queueing does not change the balance, which already includes the won coins. The sums join to
    // 150 + 49 = 199, and the counter steps back to 1000 - 199 = 801 before it climbs to 1000.
    MenuManager::QueueCoinsAnimation(150);
    MenuManager::QueueCoinsAnimation(49);
    game.Dialog()->Hide(true);
    game.Advance(1);
    EXPECT_FALSE(game.IsShown("CoinsWon"));

    game.Tap("Close");
    game.UntilShown("CoinsWon");
    EXPECT_EQ(game.Text("CoinsWon"), "+199");
    EXPECT_EQ(game.Text("CoinsCount"), "801");
    // An exact match, so 820 has to be shown on the way up; a counter that jumped straight to 1000
    // would fail here.
    game.Until([&] { return game.Text("CoinsCount") == "820"; });
    game.Until([&] { return game.Text("CoinsCount") == "1000"; }, 2);
}

TEST(FlyingCoins, LandAtOnceWhenADialogIsRequested)
{
    Game game{Save().WithCoins(1000)};
    MenuManager::Instance->AddFacebook300Coins();
    game.Advance(1);
    EXPECT_EQ(game.Text("CoinsCount"), "1000");
    // Requesting a dialog ends the flight within the call: with no time passing, the counter goes
    // from 1000 to 1150 and the animation is back in its pool.
    DialogManager::Show<RateUsDialog>();
    EXPECT_EQ(game.Text("CoinsCount"), "1150");
    EXPECT_FALSE(MenuPool::Instance->FindAnyCopy(FloatingCoinsAnimation::TEMPLATE)->IsSpawned());
    game.Advance(1);
    // The coin icon must be back at its normal size, not left at a scale from the interrupted
    // animation.
    EXPECT_EQ(game.Find("TopPanel/Coins").Scale(), Vec2(1, 1));
}
