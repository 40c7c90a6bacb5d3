#pragma once

#include "level/data/LevelData.h"

#include <nlohmann/json.hpp>

/// The tile map from which the import would make this level.
nlohmann::json DocumentOf(const LevelData& level);
