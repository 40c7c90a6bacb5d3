#include "board/grid/BoardFrame.h"

#include "board/BoardAssets.h"
#include "board/grid/BoardTile.h"

namespace {

/// One digit for each of the four tiles that meet at this one's lower right corner.
std::string PlayableAtCorner(const BoardTile& leftUp)
{
    std::string digits = leftUp.isPlayableTile ? "1" : "0";
    for (const Direction direction : {Direction::RIGHT, Direction::DOWN, Direction::RIGHT_DOWN}) {
        digits += leftUp.GetPlayableNeighbourAt(direction) ? '1' : '0';
    }
    return digits;
}

} // namespace

void AddBoardFrame(Node& parent, std::span<const BoardTile> tiles)
{
    for (const BoardTile& tile : tiles) {
        if (const std::string digits = PlayableAtCorner(tile); digits != "0000") {
            Node& piece = AddPicture(parent, "board/frame_" + digits, TileSize()).GetNode();
            piece.SetPosition(tile.position + Vec2(0.5f, -0.5f) * TileSize());
        }
    }
}
