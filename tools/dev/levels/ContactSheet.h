#pragma once

#include "level/data/LevelData.h"
#include "platform/Image.h"

#include <filesystem>
#include <span>

/// A narrow phone, whose board fills a square as wide as the screen.
inline constexpr platform::Size BOARD_SHOT_SCREEN{360, 640};

/// Copies the board's square of a screenshot of that size into `sheet`, with its left-up corner there.
void CopyBoardSquare(const platform::Image& screen, platform::Image& sheet, int left, int top);

/// Draws the levels' starting boards with the game's own pictures, ten to a row, into a PNG file.
void SaveContactSheet(std::span<const LevelData> levels, const std::filesystem::path& file);
