#pragma once

#include "level/data/LevelData.h"

#include <filesystem>
#include <span>

/// Draws the levels' starting boards with the game's own pictures, ten to a row, into a PNG file.
void SaveContactSheet(std::span<const LevelData> levels, const std::filesystem::path& file);
