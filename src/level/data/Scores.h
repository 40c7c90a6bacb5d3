#pragma once

#include "core/types/GameObjectiveType.h"
#include "engine/base/PerRun.h"

/// The points that the board and the level give.
namespace Scores {

/// For each block that a hit clears. Loading a level sets it.
inline PerRun<int> SCORE_BLOCK{20};
inline constexpr int SCORE_ROCKET = 200;
inline constexpr int SCORE_BARREL = 200;
inline constexpr int STORM_BIG = 600;
/// For a barrel joined with a rocket or with another barrel.
inline constexpr int ROCKET_SUNBURST = 400;
inline constexpr int USER_POWER = 1000;
/// For each move that is left at a win.
inline constexpr int MOVES_LEFT = 1350;

/// The points for one unit of an objective.
int GetScore(GameObjectiveType type);

} // namespace Scores
