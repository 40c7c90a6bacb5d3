/*
 * Checks the powers that a player can use during a level: how they unlock, how they are aimed and
 * how they are bought. Tapping a power in the bar opens UserPowerDialog, which lifts the board's
 * objects above the dimmed screen until a tile is chosen. The stock goes down only when the power
 * is used, and no move is spent.
 */
#include "core/SortingOrder.h"
#include "engine/draw/SpriteRenderer.h"
#include "level/LevelGame.h"
#include "level/dialogs/LevelPrepareDialog.h"
#include "level/powers/NewUserPowerTutorialDialog.h"
#include "level/powers/UserPowerDialog.h"
#include "level/powers/UserPowerInfo.h"

namespace {

using enum UserPowerType;

int Stock(UserPowerType type)
{
    return PlayerData::Instance->GetUserPowerCount(type);
}

bool IsAboveDimming(int x, int y)
{
    // The order is that of the picture in the whole scene, so it follows when a parent is raised
    // above the dimming.
    Graphic* picture = GameBoard::Instance->TileAt(x, y).GetBoardObject()->GetNode().GetInChildren<SpriteRenderer>();
    return picture->GetNode().WorldSortingOrder() > SortingOrder::DIMMING;
}

TEST(UserPowers, EachUnlocksAtItsLevelWithATutorialAndCostsNoMove)
{
    for (const auto& [type, level] : {std::pair{WAND, 10}, {BOOMERANG, 13}, {BOWLING_BALL, 16}, {SHUFFLE, 20}}) {
        SCOPED_TRACE(NameOf(type));
        LevelGame game{Save().AtLevel(level - 1).WithPowers(2).With(PlayerKeys::PLAY_WITH_AD_TUTORIAL_DISPLAYED, true)};
        // One level too early, the power answers with a message instead of opening its dialog.
        game.StartLevel();
        game.TapBar(NameOf(type));
        game.Advance(0.3);
        EXPECT_TRUE(game.Shows("This Power is locked"));
        GameManager::Instance->SetAvailableMoves(0);
        game.WinLevelAndLeave();
        game.DismissDialogs();

        game.DraftLevel(Drawing(5, "*****"), {.colors = "bgr", .objectives = {LevelGame::MANY_BLUES}});
        game.Open<LevelPrepareDialog>();
        game.Tap("LevelPrepareDialog/Play");
        game.UntilDialog<NewUserPowerTutorialDialog>();
        EXPECT_TRUE(game.Shows(UserPowerInfo::Of(type).name));
        // Read after the tutorial has opened, so the later check sees only the one that is used
        // up.
        const int stock = Stock(type);
        game.Tap("Continue");
        game.UntilDialog<UserPowerDialog>();
        EXPECT_TRUE(IsAboveDimming(3, 3));

        game.TapTile(3, 3);
        game.UntilPlayable();
        // Once the power has been used, the board must be back below the dimming.
        EXPECT_FALSE(IsAboveDimming(1, 5));
        EXPECT_EQ(game.Text(fmt::format("{}/Stock", NameOf(type))), std::to_string(stock - 1));
        EXPECT_EQ(GameManager::Instance->TotalMovesUsed(), 0);
        EXPECT_TRUE(PlayerData::Instance->IsNewUserPowerAlreadyPresented(UserPowerInfo::Of(type).unlock));
    }
}

TEST(UserPowers, AimingOutlastsStrayTapsAndADoubleClickSpendsOne)
{
    LevelGame game{LevelGame::AtLevel(21).WithPowers(3)};
    game.DraftLevel({"rrv", "bbg", "ggb"});
    game.StartLevel();
    game.TapBar("WAND");
    // Three taps that hit no target: above the board, beyond its three by three tiles, and on the
    // bird. The dialog has to stay open after them and after the tap on Pause.
    game.TapAt({0, 4.9f});
    game.TapTile(8, 8);
    game.TapTile(3, 1);
    game.TapBar("Pause");
    game.UntilDialog<UserPowerDialog>();
    // A tap on another power ends the aiming without using up either.
    game.TapBar("BOOMERANG");
    game.UntilNoDialog();
    EXPECT_EQ(Stock(WAND), 3);

    game.TapBar("WAND");
    game.TapTile(1, 1);
    // The second tap must neither spend another wand nor reach the board as a move.
    game.TapTile(1, 1);
    game.UntilPlayable();
    EXPECT_EQ(Stock(WAND), 2);
    EXPECT_EQ(GameManager::Instance->TotalMovesUsed(), 0);
}

TEST(UserPowers, OneThatHasRunOutCanBeBoughtDuringTheLevel)
{
    LevelGame game{LevelGame::AtLevel(21).WithPowers(0).WithCoins(400)};
    game.StartLevel();
    EXPECT_EQ(game.Text("BOOMERANG/Stock"), "+");
    game.TapBar("BOOMERANG");
    game.Tap("Buy");
    game.UntilPlayable();
    // One purchase costs all 400 coins and brings three; the + was shown in place of a stock of 0.
    EXPECT_EQ(game.Text("BOOMERANG/Stock"), "3");
    EXPECT_EQ(PlayerData::Instance->GetCoins(), 0);
}

} // namespace
