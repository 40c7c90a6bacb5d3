#pragma once

#include "level/data/LevelData.h"

#include <span>

/// What makes a level fair and playable, beyond what the import refuses. Each fault is one line that names the level.
namespace LevelRules {

std::vector<std::string> FaultsOf(const LevelData& level);
/// Those of each level, and those between the levels.
std::vector<std::string> FaultsOf(std::span<const LevelData> levels);
/// The same for two levels when they have the same obstacles on the same cells, whatever their colours and stages.
std::string LookOf(const LevelData& level);

} // namespace LevelRules
