/*
 * Checks how a drawn level becomes a grid: where tiles lie, which ground and border pictures they
 * get, and what a level holds before the first move. Drawn coordinates start at the drawing's own
 * corner, while the raw grid used for borders also has tiles around it.
 */
#include "board/BoardAssets.h"
#include "board/grid/BorderGenerator.h"
#include "support/board/TestBoard.h"

#include <gmock/gmock.h>

using enum ObjectType;

TEST(Grid, OddAndEvenWidthsAreBothCentred)
{
    for (const auto& [row, first, last] : {std::tuple{"   rrr", 3, 5}, {"  rrrr", 2, 5}}) {
        TestBoard board(Drawing{row});
        // Mirrored positions put the middle at x = 0, which is the centre of a tile for three
        // tiles and the seam between two for four.
        EXPECT_NEAR(board.Tile(first, 0).position.x, -board.Tile(last, 0).position.x, 1e-4);
    }
}

TEST(Grid, BordersFrameASquareAndRoundOffItsLowerCorners)
{
    TestBoard board(Drawing(3, "rrr"));
    // clang-format off
    const std::vector<ObjectType> expected[5][5] = {
        {{BG_CORNER_LEFT_UP}, {BG_ROUND_UP_LEFT}, {BG_UP}, {BG_ROUND_UP_RIGHT}, {BG_CORNER_RIGHT_UP}},
        {{BG_LEFT}, {BG_CENTER_MID}, {BG_CENTER_MID}, {BG_CENTER_MID}, {BG_RIGHT}},
        {{BG_LEFT}, {BG_CENTER_MID}, {BG_CENTER_MID}, {BG_CENTER_MID}, {BG_RIGHT}},
        {{BG_LEFT_ROUND_DOWN}, {BG_CENTER_LEFT}, {BG_CENTER_MID}, {BG_CENTER_RIGHT}, {BG_RIGHT_ROUND_DOWN}},
        {{}, {BG_ROUND_DOWN_LEFT}, {BG_DOWN}, {BG_ROUND_DOWN_RIGHT}, {}},
    };
    // clang-format on
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) {
            const BoardTile& tile = board->TileAt(x, y);
            // Tells whether the tile at an offset lies in the square, which spans 1 to 3 both
            // ways. From (0, 1) one step right is (1, 1), inside, so that tile gets the left
            // border.
            const auto around = [x, y](int dx, int dy) {
                return std::max(std::abs(x + dx - 2), std::abs(y + dy - 2)) <= 1;
            };
            const auto pieces = tile.isPlayableTile ? std::vector{BorderGenerator::GroundOf(around)}
                                                    : BorderGenerator::BordersOf(around);
            EXPECT_EQ(pieces, expected[y][x]) << x << ", " << y;
            // Of several pieces the last gives the tile its picture. With none there is no ground
            // at all.
            EXPECT_TRUE(pieces.empty() ? !tile.groundSR : tile.groundSR->sprite == PictureOf(pieces.back()));
        }
    }
}

TEST(Grid, EarlyLevelsShowOnlyTheBorderOfTheirFile)
{
    LevelData level = LevelFromDrawing({"r"});
    level.levelNumber = 250;
    TestBoard board(level);
    EXPECT_FALSE(board->TileAt(0, 0).groundSR);
}

TEST(Grid, ALevelStartsSettledAndFilled)
{
    TestBoard board({"r.#", "...", "..g"});
    // Compared before any time passes. The red block is already at the bottom, and the tile under
    // the box stays empty because nothing gets past it.
    EXPECT_EQ(board.Rows(), (Drawing{"pp#", "pp.", "rpg"}));
    board.Settle();
}

TEST(Grid, TheDevelopersStormNeedsItsTile)
{
    // Three rows lack the tile the storm needs, so all 27 boxes stay. A fourth row supplies it and
    // all 36 go.
    for (const auto& [rows, boxesLeft] : {std::pair{3, 27}, {4, 0}}) {
        TestBoard board(LevelFromDrawing(Drawing(rows, "#########")),
                        {.launch = {.profile = platform::Profile::Windows}});
        board.PressKey(platform::Key::B);
        board.Settle();
        EXPECT_EQ(board.level.GetObjectiveCount(GameObjectiveType::OBJECTIVE_BOX), boxesLeft);
    }
}
