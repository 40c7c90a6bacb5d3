#include "board/grid/TileChain.h"
#include "level/data/LevelImporter.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Beyond the moves table, so that no player is needed for the attempt bonus.
    constexpr int LEVEL_NUMBER = 1000;
    LevelData level;
    try {
        level = LevelImporter::ParseLevelData({reinterpret_cast<const char*>(data), size}, LEVEL_NUMBER);
    } catch (const LevelImportError&) {
        return 0;
    }

    // The board and the panels index by these without looking.
    const auto onGrid = [](const ImportedObject& object) {
        return std::min(object.x, object.y) >= 0 && std::max(object.x, object.y) < GRID_SIZE;
    };
    if (!std::ranges::all_of(level.objects, onGrid) || level.availableBlockTypes.empty() || level.maxScore < 1 ||
        std::ssize(level.objectives) > LevelImporter::MAX_OBJECTIVES) {
        std::abort();
    }
    return 0;
}
