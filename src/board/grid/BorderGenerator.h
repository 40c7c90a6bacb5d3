#pragma once

#include "core/types/ObjectType.h"

#include <vector>

class BoardTile;
class GameBoard;

/// Works out the frame around the playable tiles, for the levels whose files carry none.
namespace BorderGenerator {

inline constexpr int FIRST_LEVEL = 251;

/// The border pieces of a tile that is not playable, in drawing order.
std::vector<ObjectType> BordersOf(const BoardTile& tile);
/// The ground of a playable tile, which is rounded off at the board's lower corners.
ObjectType GroundOf(const BoardTile& tile);

void GenerateBorders(GameBoard& board);

} // namespace BorderGenerator
