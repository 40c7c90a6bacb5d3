/*
 * Drives the level and star chests through a simulated game and checks what the menu shows and
 * what the player keeps. Each test builds a save, claims contents through the shared ChestManager
 * or taps a chest, then reads widget texts or Player(). Both are reached through global instances,
 * so a test creates its Game before it touches them.
 */
#include "events/competitions/HeavenTrialDialog.h"
#include "events/rewards/OpenChestDialog.h"
#include "player/PlayerTest.h"
#include "player/chests/ChestManager.h"
#include "player/chests/ChestPreviewDialog.h"

namespace {

TEST(Chests, AnOpenedLevelChestNamesTheNextOne)
{
    Game game{Save().AtLevel(20)};
    game.Tap("LevelChest");
    game.UntilDialog<OpenChestDialog>();
    game.DismissDialogs();

    // The claim moves the target on: at level 20 the chest can be opened, and afterwards its
    // progress line names level 30.
    ChestManager::Instance->ChestItemsClaimed(ChestType::LEVEL_CHEST, {{RewardType::COINS, 25}});
    EXPECT_EQ(Player().GetCoins(), 25);
    EXPECT_THAT(game.Text("LevelChest/Progress"), testing::HasSubstr("Level 30"));
    game.Tap("LevelChest");
    game.UntilDialog<ChestPreviewDialog>();
    EXPECT_EQ(game.Text("ChestPreviewDialog/Description"), "Reach Level 30 to open!");
    game.Tap("Continue");
    game.UntilNoDialog();
}

TEST(Chests, TheLevelChestBecomesReadyAfterEveryTenthLevel)
{
    Game game{Save().AtLevel(9)};
    EXPECT_FALSE(game.IsShown("LevelChest/Ready"));
    // The level is written straight to its key, so the check that turns the chest ready is called
    // by hand.
    PlayerKeys::CURRENT_LEVEL_NUMBER.Set(10);
    ChestManager::Instance->CheckLevelChestCompletion();
    game.UntilShown("LevelChest/Ready", 1);
}

TEST(Chests, TheStarChestSpendsTwentyStarsAndKeepsTheRest)
{
    Game game{Save().With(PlayerKeys::STAR_CHEST_CURRENT_STARS, 40)};
    ChestManager& chests = *ChestManager::Instance;
    // Takes 20 of the 40 stars. The 20 that are left pay for another chest, so it still shows as
    // ready.
    chests.ChestItemsClaimed(ChestType::STAR_CHEST, {});
    EXPECT_TRUE(game.IsShown("StarChest/Ready"));
    chests.AddStars(5);
    game.DismissDialogs();
    chests.ChestItemsClaimed(ChestType::STAR_CHEST, {});
    EXPECT_EQ(game.Text("StarChest/Progress"), "3 / 20");

    chests.starChestButton->ToggleReady(true);
    game.Tap("StarChest");
    game.UntilDialog<ChestPreviewDialog>();
}

TEST(Chests, WhatAnOpenedChestGaveIsKeptWhenTheGameIsKilled)
{
    Game game{Save().AtLevel(20).With(PlayerKeys::STAR_CHEST_CURRENT_STARS, 25)};
    ChestManager::Instance->ChestItemsClaimed(ChestType::STAR_CHEST,
                                              {{RewardType::COINS, 40}, {RewardType::ROCKET, 2}});
    // Read after the claim, so the comparison below tests only that the count survives the kill.
    const int rockets = Player().GetBoosterCount(BoosterType::ROCKET);
    game.KillAndRestart();
    game.UntilMenu();
    EXPECT_EQ(Player().GetCoins(), 40);
    EXPECT_EQ(Player().GetBoosterCount(BoosterType::ROCKET), rockets);
    EXPECT_EQ(Player().GetStarChestStarsCount(), 5);
}

TEST(Chests, TheLevelChestLeadsToTheHeavenTrialDuringOne)
{
    Game game{Save().AtLevel(20)};
    Player().SetIsInHeavenTrial(true);
    game.Tap("LevelChest");
    EXPECT_TRUE(DialogManager::Instance->Find<HeavenTrialDialog>());
}

} // namespace
