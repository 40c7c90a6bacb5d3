/*
 * Writes a level as the JSON of a tile map with a single layer. The objects go into that layer
 * with their positions in pixels, and the colours and objectives become the layer's properties, in
 * the same form of names and values that the objects' own properties have.
 */
#include "support/board/LevelDocuments.h"

#include "core/assets/GlobalAssets.h"
#include "level/data/LevelImporter.h"

namespace {

using nlohmann::json;

constexpr int TILE_SIZE = 48;

json Written(const std::vector<JSONProperty>& properties)
{
    // Made an array from the start, since a default `json` is null and an empty list would be
    // written so.
    json list = json::array();
    for (const JSONProperty& property : properties) {
        list.push_back({{"name", property.name}, {"value", property.value}});
    }
    return list;
}

std::vector<JSONProperty> SettingsOf(const LevelData& level)
{
    std::vector<JSONProperty> settings;
    for (int index = 0; index < BLOCK_COLOR_COUNT; ++index) {
        const auto color = static_cast<BlockColor>(index);
        const bool enabled =
            std::ranges::count(level.availableBlockTypes, GlobalAssets::GetBlockTypeByBlockColor(color)) > 0;
        settings.push_back({fmt::format("BLOCK_{}", NameOf(color)), enabled ? "True" : "False"});
    }
    // The slot picks the keys, so objectives beyond `MAX_OBJECTIVES` are left out of the document.
    for (int slot = 0; slot < std::min<int>(std::ssize(level.objectives), LevelImporter::MAX_OBJECTIVES); ++slot) {
        settings.push_back({std::string(LevelImporter::KEY_OBJECTIVES[slot]), NameOf(level.objectives[slot].type)});
        settings.push_back({std::string(LevelImporter::KEY_OBJECTIVE_COUNTS[slot]),
                            std::to_string(level.objectives[slot].startCount)});
    }
    return settings;
}

} // namespace

json DocumentOf(const LevelData& level)
{
    json objects = json::array();
    for (const ImportedObject& object : level.objects) {
        // The y is that of the tile's lower edge, one row further down: an object at (2, 3) gets x
        // 2 * 48 = 96 and y (3 + 1) * 48 = 192.
        objects.push_back({{"x", object.x * TILE_SIZE},
                           {"y", (object.y + 1) * TILE_SIZE},
                           {"type", NameOf(object.type)},
                           {"properties", Written(object.properties)}});
    }
    const json layer{{"objects", objects}, {"properties", Written(SettingsOf(level))}};
    return {{"width", level.width},
            {"height", level.height},
            {"tilewidth", TILE_SIZE},
            {"tileheight", TILE_SIZE},
            {"layers", json::array({layer})}};
}
