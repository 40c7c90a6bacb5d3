/*
 * Goes through the menu's pages and a whole level with numbered fingers, and checks that a second
 * finger makes no move while the first is down.
 */
#include "core/screen/TransformUtils.h"
#include "level/GameManager.h"
#include "support/Game.h"

#include <gtest/gtest.h>

TEST(Fingers, TurnThePagerPlayALevelAndComeBackAsOnAPhone)
{
    Game game;
    game.finger = 1;
    game.Drag(TransformUtils::PercentToXY(35, 45), TransformUtils::PercentToXY(65, 45));
    game.Advance(1.5);
    EXPECT_EQ(game.Text("PageName"), "Lives");
    game.Tap("PlayTab");
    game.Advance(1.5);
    EXPECT_EQ(game.Text("PageName"), "Play");

    game.StartLevel();
    const int moves = GameManager::Instance->AvailableMoves();
    game.MakeMove();
    game.UntilPlayable();
    EXPECT_EQ(GameManager::Instance->AvailableMoves(), moves - 1);

    // The board takes one finger at a time.
    game.Press(TransformUtils::PercentToXY(2, 50));
    // Finger 1 still rests at the left edge, so this move must not count and the total stays at
    // `moves - 1`.
    game.finger = 2;
    game.MakeMove();
    game.finger = 1;
    game.Release();
    game.Advance(2);
    EXPECT_EQ(GameManager::Instance->AvailableMoves(), moves - 1);
    game.WinLevelAndLeave();
}
