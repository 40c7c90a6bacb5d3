/*
 * Covers the ordinary move, from finding the tile under the pointer through clearing a group to
 * falling, refilling and unlocking input, and the shuffle for boards without a move. Boards are
 * drawn as text, and most tests compare the rows after everything has come to rest. A click by
 * itself only starts a move; time has to pass before its result can be read.
 */
#include "board/BoardAssets.h"
#include "board/objects/BoardObject_Block.h"
#include "support/board/TestBoard.h"

#include <gmock/gmock.h>

using enum GameObjectiveType;
using testing::Contains;

TEST(Move, APairClearsScoresAndIsReplacedFromAbove)
{
    TestBoard board({"gb", "rr", "yb"});
    EXPECT_TRUE(board.Play(0, 1));
    // The upper pair drops one row into the gap and two new blocks take its place, while the
    // bottom row is untouched.
    EXPECT_EQ(board.Rows(), (Drawing{"pp", "gb", "yb"}));
    EXPECT_EQ(board.record.score, 2 * TestBoard::BLOCK_SCORE);
    EXPECT_EQ(board.record.reports[OBJECTIVE_BLOCK_RED], 2);
    EXPECT_EQ(board.record.quests[QuestType::BLOCKS], 2);
}

TEST(Move, ALoneBlockAnObstacleOrAHoleMakesNoMove)
{
    const Drawing rows{"r#gg", "b.cc", "  cc"};
    TestBoard board(rows);
    // In order: a lone block, a box, an empty tile, a hole, and part of an obstacle. None may lock
    // the input or move anything.
    for (const auto& [x, y] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 2}, {3, 2}}) {
        EXPECT_FALSE(board->ClickTile(board.Tile(x, y)));
    }
    EXPECT_FALSE(board->GameInputLocked());
    board.Settle();
    EXPECT_EQ(board.Rows(), rows);
    EXPECT_THAT(board.Sounds(), Contains("fx/BLOCK_SHAKE"));
}

TEST(Move, BigGroupsShowTheirComboAndLeaveItOnTheTappedTileWithoutScoring)
{
    // Group size, the hint shown before the tap, and what may stand on the tapped tile afterwards.
    // A rocket may point either way, so both signs are accepted.
    const std::tuple<int, BlockState, std::string_view> cases[] = {
        {4, BlockState::NORMAL, "p"}, {5, BlockState::ROCKET, "-|"}, {6, BlockState::ROCKET, "-|"},
        {7, BlockState::BARREL, "O"}, {8, BlockState::BARREL, "O"},  {9, BlockState::STORM, "R"},
    };
    for (const auto& [size, hint, left] : cases) {
        SCOPED_TRACE(size);
        TestBoard board(Drawing{std::string(size, 'r')});
        EXPECT_EQ(board.Tile(0, 0).GetBlock()->GetState(), hint);
        board.Play(2, 0);
        EXPECT_THAT(left, Contains(board.Rows()[0][2]));
        EXPECT_EQ(board.record.reports[OBJECTIVE_BLOCK_RED], size);
        // A group of four scores for each block. From five on the combo replaces the points,
        // though the blocks still count towards the objective.
        EXPECT_EQ(board.record.score, size < 5 ? size * TestBoard::BLOCK_SCORE : 0);
    }
}

TEST(Move, ThingsFallAcrossGapsButNeverSidewaysOrPastFixedObjects)
{
    TestBoard board({"gXb", " yb", "rry"});
    board.Play(0, 2);
    // The green block crosses the hole to reach the bottom. Under the fixed "X" the yellow one
    // falls, and its old tile stays empty although blocks lie beside it.
    EXPECT_EQ(board.Rows(), (Drawing{"pXb", " .b", "gyy"}));
}

TEST(Move, InputUnlocksOnceAfterTheLastLockWhileBlocksStillFall)
{
    TestBoard board(Drawing{"rrgg"});
    int unlocks = 0;
    board->InputUnlockedEvent.Subscribe(Engine::Lifetime(), [&unlocks] { ++unlocks; });
    board->ClickTile(board.Tile(0, 0));
    board.Advance(0.18);
    EXPECT_TRUE(board->GameInputLocked());
    board.Advance(0.05);
    EXPECT_FALSE(board->GameInputLocked());
    EXPECT_TRUE(board.Tile(0, 0).GetBlock()->IsInMotion());
    board.Settle();
    EXPECT_EQ(unlocks, 1);
}

TEST(Move, ThePointerFindsTheTileUpToItsEdge)
{
    TestBoard board({"rg", "rg"});
    // The edge is half a tile from the centre, so 0.48 is only just inside.
    const Vec2 corner = board.Tile(1, 1).position + Vec2(-0.48f, 0.48f) * TileSize();
    board.Press(corner);
    EXPECT_EQ(board->GetClickedTile(), &board.Tile(1, 1));
    EXPECT_TRUE(board->ClickBoard());
    board.MoveTo({0, -4.99f});
    EXPECT_EQ(board->GetClickedTile(), nullptr);
    EXPECT_FALSE(board->ClickBoard());
    // Within a tile's width beyond the grid's left and top edges lies no tile either.
    for (const Vec2& beyond : {Vec2(-0.7f, 0), Vec2(0, 0.7f), Vec2(-0.9f, 0.9f)}) {
        board.MoveTo(board->TileAt(0, 0).position + beyond * TileSize());
        EXPECT_EQ(board->GetClickedTile(), nullptr) << beyond.x << ", " << beyond.y;
    }
}

TEST(Shuffle, AlwaysLeavesAPairAndMovesOnlyBlocks)
{
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        // Red is the only colour that occurs twice, so every seed has to bring those two blocks
        // together.
        TestBoard board(LevelFromDrawing({"rgbyp", "#o r "}), {.seed = seed});
        board->CheckMovePossibility();
        EXPECT_TRUE(board->InputLockedMovePossibilityCheck());
        board.Settle();
        EXPECT_FALSE(board->InputLockedMovePossibilityCheck());
        // The box and the "o" must keep their places, since only blocks are shuffled.
        EXPECT_THAT(board.Rows()[1], testing::StartsWith("#o "));
        EXPECT_TRUE(std::ranges::any_of(board->PlayableTiles(), &BoardTile::HasSameColorBlockNeighbour)) << seed;
        EXPECT_FALSE(board.record.lost);
    }
}

TEST(Shuffle, AHopelessBoardIsLeftAloneUntilThePowerIsUsedOnIt)
{
    // The flag says whether using the shuffle loses the level. The check for moves alone must
    // never do so, and the row stays as drawn in both cases.
    const std::pair<const char*, bool> cases[] = {{"rgbyp", true}, {"r#r", true}, {"rgO", false}, {"rO", true}};
    for (const auto& [row, loses] : cases) {
        SCOPED_TRACE(row);
        TestBoard board(Drawing{row});
        board->CheckMovePossibility();
        board.Settle();
        EXPECT_FALSE(board.record.lost);
        board->SpawnUserPower(board.Tile(0, 0), UserPowerType::SHUFFLE);
        board.Settle();
        EXPECT_EQ(board.record.lost, loses);
        EXPECT_EQ(board.Rows(), Drawing{row});
    }
}
