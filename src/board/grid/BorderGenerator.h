#pragma once

#include "core/types/ObjectType.h"

#include <functional>
#include <vector>

class GameBoard;

/// Works out the frame around the playable tiles, for the levels whose files carry none.
namespace BorderGenerator {

inline constexpr int FIRST_LEVEL = 251;

/// Whether the tile that far to the right and down from the one in question is playable.
using Surroundings = std::function<bool(int dx, int dy)>;

/// The border pieces of a tile that is not playable, in drawing order.
std::vector<ObjectType> BordersOf(const Surroundings& isPlayable);
/// The ground of a playable tile, which is rounded off at the board's lower corners.
ObjectType GroundOf(const Surroundings& isPlayable);

void GenerateBorders(GameBoard& board);

} // namespace BorderGenerator
