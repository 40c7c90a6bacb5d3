/*
 * Checks the automatic player from two sides. BoardModel, the copy of the rules it is tuned on,
 * must foresee the same obstacles and goals as the real board after one tap. Whole attempts
 * through PlayAttempt must then end as the drawn level dictates: won, lost, or stuck on a board
 * without a move.
 */
#include "board/GameBoard.h"
#include "level/GameManager.h"
#include "support/Game.h"
#include "support/autoplay/Attempt.h"
#include "support/board/TestBoard.h"

#include <gmock/gmock.h>

namespace {

/// What chance has no say in.
std::vector<std::string> ObstaclesOf(const BoardModel& board)
{
    std::vector<std::string> facts;
    for (int cell = 0; cell < BoardModel::CELL_COUNT; ++cell) {
        // Relies on the order of ObjectKind: kinds up to STORM are passed over, and those after it
        // are compared by cell and remaining hits.
        if (const auto& piece = board.At(cell); piece && piece.kind > ObjectKind::STORM) {
            facts.push_back(fmt::format("{} on {} takes {}", TraitsOf(piece.kind).templateName, cell, piece.hits));
        }
    }
    for (int index = 0; index < GAME_OBJECTIVE_TYPE_COUNT; ++index) {
        const auto type = static_cast<GameObjectiveType>(index);
        facts.push_back(fmt::format("{} {}", NameOf(type), board.Wanted(type)));
    }
    return facts;
}

// The levels are tuned on the model, so it must not drift from the board's rules.
TEST(AutoPlayer, ItsModelForeseesWhatTheBoardDoes)
{
    const Drawing drawings[] = {
        {"#2vxI", "errrl", "$^tfo", "bbtUX"},     {"I#2e$", "t-Xlf", "bbnnb", "ggnng"},
        {"ccv#I", "cc#$e", "1OXfl", "tt^oU"},     {"II$2X", "e-|le", "#2ccb", "#Iccb"},
        {"II$2Xv", "eOOle#", "#2ccb#", "#Iccb2"}, {"II$2X", "eBGle", "#2ccb", "#Iccb"},
    };
    for (const Drawing& drawing : drawings) {
        TestBoard board(drawing, {.colors = "bgrp"});
        board.Settle();
        // The third drawing has its 'O' in row 2, so it is tapped there; the others are tapped in
        // row 1.
        const int y = drawing[2][1] == 'O' ? 2 : 1;
        // The model must be taken and asked before the board is played. Its cells count one
        // further in both directions, so its (2, y + 1) is the board's (1, y).
        const BoardModel foreseen = BoardModel(*GameBoard::Instance).Foresee(BoardModel::CellAt(2, y + 1), 0);
        ASSERT_TRUE(board.Play(1, y));
        EXPECT_EQ(ObstaclesOf(foreseen), ObstaclesOf(BoardModel(*GameBoard::Instance))) << drawing[1];
    }
}

TEST(AutoPlayer, WinsWithItsOnlyMoveWhereOneTapDoes)
{
    Game game{Save().AtLevel(30).WithTutorialsSeen()};
    game.DraftLevel({"bbbbb", "bbbbb", "grrgy", "y##yg"});
    game.StartLevel();
    GameManager::Instance->SetAvailableMoves(1);
    AutoPlayer player;
    const AttemptResult result = PlayAttempt(game, player);
    EXPECT_TRUE(result.won);
    EXPECT_THAT(result.violations, testing::IsEmpty());
}

TEST(AutoPlayer, TellsADeadBoardFromALoss)
{
    for (const bool isDead : {true, false}) {
        Game game{Save().AtLevel(30).WithTutorialsSeen()};
        // In "rXb" no two equal blocks touch, so there is nothing to tap; "rrX" offers a pair but
        // still cannot be won in two moves.
        game.DraftLevel({isDead ? "rXb" : "rrX", "XXX"});
        game.StartLevel();
        GameManager::Instance->SetAvailableMoves(2);
        AutoPlayer player;
        const AttemptResult result = PlayAttempt(game, player);
        EXPECT_FALSE(result.won);
        EXPECT_EQ(result.deadBoard, isDead);
    }
}

} // namespace
