#pragma once

#include "level/data/LevelData.h"

/// The import's rules about what stands on a board.
namespace LevelContents {

/// Drops repeated ground pieces, and throws `LevelImportError` for what the board could not place.
void ValidateLevelObjects(LevelData& level);
/// Keeps the file's colour objectives, and adds one for each family of obstacles on the board.
void ComputeObjectives(LevelData& level);

} // namespace LevelContents
