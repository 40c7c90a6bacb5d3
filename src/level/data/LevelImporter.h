#pragma once

#include "engine/base/PerRun.h"
#include "level/data/LevelData.h"

#include <map>
#include <span>
#include <stdexcept>

/// Its message names the level and what is wrong with it.
struct LevelImportError : std::runtime_error {
    using std::runtime_error::runtime_error;
    LevelImportError(int levelNumber, std::string_view reason);
};

/// Reads the levels' tile maps, and refuses whatever the board could not hold.
namespace LevelImporter {

inline constexpr int MAX_OBJECTIVES = 4;

inline constexpr std::string_view KEY_MOVES = "MOVES";
inline constexpr std::string_view KEY_BLOCK_BLUE = "BLOCK_BLUE";
inline constexpr std::string_view KEY_BLOCK_GREEN = "BLOCK_GREEN";
inline constexpr std::string_view KEY_BLOCK_PURPLE = "BLOCK_PURPLE";
inline constexpr std::string_view KEY_BLOCK_RED = "BLOCK_RED";
inline constexpr std::string_view KEY_BLOCK_YELLOW = "BLOCK_YELLOW";
inline constexpr std::string_view KEY_OBJECTIVES[] = {"OBJECTIVE1", "OBJECTIVE2", "OBJECTIVE3", "OBJECTIVE4"};
inline constexpr std::string_view KEY_OBJECTIVE_COUNTS[] = {"OBJECTIVE1_COUNT", "OBJECTIVE2_COUNT", "OBJECTIVE3_COUNT",
                                                            "OBJECTIVE4_COUNT"};
inline constexpr std::string_view KEY_EGG_RACK_SINGLE_COLOR = "EGG_RACK_SINGLE_COLOR";

/// Documents that are played in place of the files of those numbers, so that a level can be tried before it is saved.
inline PerRun<std::map<int, std::string>> Drafts;

/// These two throw `LevelImportError`, and nothing else.
LevelData LoadLevelData(int levelNumber);
LevelData ParseLevelData(std::string_view document, int levelNumber);

int CalculateMaximumScore(const LevelData& level);

/// Throws at the first of levels 1 to 250 with two occupants on one cell.
void DEV_IMPORTED_LEVELS_CHECK();
/// Logs which of levels 1 to 250 hold any of these.
void DEV_FIND_LEVELS_WITH_OBJECT(std::span<const ObjectType> types);

} // namespace LevelImporter
