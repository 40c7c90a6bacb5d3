/*
 * Picks border and ground pictures by comparing the surroundings of a tile with tables of
 * three-by-three masks. GenerateBorders walks the board and gives each tile a test that tells
 * which tiles around it are playable. An unplayable tile gets a piece for each border mask that
 * applies, while a playable one gets a single ground. Both tables are read by MaskApplies.
 */
#include "board/grid/BorderGenerator.h"

#include "board/BoardAssets.h"
#include "board/GameBoard.h"

namespace {

using enum ObjectType;

/// The three rows around a tile, top first: '#' must be playable, '.' must not be, '?' may be either.
struct Mask {
    ObjectType piece;
    std::string_view pattern;
};

// clang-format off
constexpr Mask BORDER_MASKS[] = {
    {BG_UP, "??? .*. ###"},
    {BG_DOWN, "### .*. ???"},
    {BG_LEFT, "?.# ?*# ?.#"},
    {BG_RIGHT, "#.? #*? #.?"},
    {BG_LEFT, "?.. ?*# ?.#"},
    {BG_RIGHT, "..? #*? #.?"},
    {BG_CORNER_LEFT_UP, "??? ?*. ?.#"},
    {BG_CORNER_RIGHT_UP, "??? .*? #.?"},
    {BG_ROUND_UP_LEFT, "??? .*. .##"},
    {BG_ROUND_UP_RIGHT, "??? .*. ##."},
    {BG_LEFT_ROUND_DOWN, "?.? ?*# ?.."},
    {BG_RIGHT_ROUND_DOWN, "?.? #*? ..?"},
    {BG_ROUND_DOWN_LEFT, ".## .*. ???"},
    {BG_ROUND_DOWN_RIGHT, "##. .*. ???"},
    {BG_INCORNER_LEFT_DOWN, "?.? #*? ?##"},
    {BG_INCORNER_LEFT_DOWN_ROUNDED, "?.? #*? ?#."},
    {BG_INCORNER_RIGHT_DOWN, "?.? ?*# ##?"},
    {BG_INCORNER_RIGHT_DOWN_ROUNDED, "?.? ?*# .#?"},
    {BG_INCORNER_LEFT_UP, "?## #*. #.?"},
    {BG_INCORNER_RIGHT_UP, "##? .*# ?.#"},
    {BG_INCORNER_LEFT_UP_ROUNDED, "?#. #*. #.?"},
    {BG_INCORNER_RIGHT_UP_ROUNDED, ".#? .*# ?.#"},
    {BG_INCORNER_LEFT_UP_ROUNDED_BOTH, "?#. #*. ..?"},
    {BG_INCORNER_RIGHT_UP_ROUNDED_BOTH, ".#? .*# ?.."},
    {BG_INCORNER_LEFT_UP_ROUNDED_REVERSED, "?## #*. ..?"},
    {BG_INCORNER_RIGHT_UP_ROUNDED_REVERSED, "##? .*# ?.."},
    {BG_U_UP, "?.? #*# ?#?"},
    {BG_U_DOWN, "?#? #*# #.#"},
    {BG_U_DOWN_ROUNDED, "?#? #*# ..."},
    {BG_U_RIGHT, "?## #*. ?##"},
    {BG_U_RIGHT_ROUNDED, "?#. #*. ?#."},
    {BG_U_LEFT, "##? .*# ##?"},
    {BG_U_LEFT_ROUNDED, ".#? .*# .#?"},
    {BG_ROUND_UP_MID, "??? .*. .#."},
    {BG_ROUND_DOWN_MID, ".#. .*. ???"},
    {BG_EMPTY, "?#? #*# ?#?"},
};

/// The last that applies decides.
constexpr Mask GROUND_MASKS[] = {
    {BG_CENTER_LEFT, "??? .*? ..?"},
    {BG_CENTER_RIGHT, "??? ?*. ?.."},
    {BG_CENTER_BOTH, "??? .*. ..."},
};
// clang-format on

bool MaskApplies(const BorderGenerator::Surroundings& isPlayable, const Mask& mask)
{
    // Three signs and the space after them. Index 6, for example, has remainder 2 and quotient 1,
    // which gives dx = 1 and dy = 0: the tile to the right.
    constexpr int ROW_LENGTH = 4;
    for (int index = 0; const char wanted : mask.pattern) {
        const int dx = index % ROW_LENGTH - 1;
        // The index moves on here, so dx has to be worked out first.
        const int dy = index++ / ROW_LENGTH - 1;
        // Only '#' and '.' ask about a tile. The '?', the '*' in the middle and the spaces between
        // the rows fit anything.
        if ((wanted == '#' || wanted == '.') && (wanted == '#') != isPlayable(dx, dy)) {
            return false;
        }
    }
    return true;
}

} // namespace

// Several masks may apply, and the order of the table is kept. A gap one row high, with full
// playable rows above and below it, gets BG_UP and then BG_DOWN. The result is empty if no mask
// applies.
std::vector<ObjectType> BorderGenerator::BordersOf(const Surroundings& isPlayable)
{
    std::vector<ObjectType> pieces;
    for (const Mask& mask : BORDER_MASKS) {
        if (MaskApplies(isPlayable, mask)) {
            pieces.push_back(mask.piece);
        }
    }
    return pieces;
}

// Starts from the plain centre and lets later masks overrule earlier ones. A tile with nothing
// playable beside it, below it or at its lower corners fits all three masks, so BG_CENTER_BOTH has
// to stay last in the table.
ObjectType BorderGenerator::GroundOf(const Surroundings& isPlayable)
{
    ObjectType ground = BG_CENTER_MID;
    for (const Mask& mask : GROUND_MASKS) {
        if (MaskApplies(isPlayable, mask)) {
            ground = mask.piece;
        }
    }
    return ground;
}

void BorderGenerator::GenerateBorders(GameBoard& board)
{
    for (BoardTile& tile : board.Tiles()) {
        const auto isPlayable = [&](int dx, int dy) {
            const int x = tile.xIndex + dx;
            const int y = tile.yIndex + dy;
            // The bounds are tested before TileAt is called. Positions outside the grid count as
            // not playable, such as x = -1 to the left of the first column.
            return std::min(x, y) >= 0 && std::max(x, y) < GRID_SIZE && board.TileAt(x, y).isPlayableTile;
        };
        if (!tile.isPlayableTile) {
            for (const ObjectType piece : BordersOf(isPlayable)) {
                board.AddBorderGraphic(tile, piece);
            }
        } else if (tile.groundObjectType == BG_CENTER_MID) {
            // Only the sprite changes. The tile's groundObjectType stays BG_CENTER_MID, so a
            // second run would work out the picture again.
            tile.groundSR->sprite = PictureOf(GroundOf(isPlayable));
        }
    }
}
