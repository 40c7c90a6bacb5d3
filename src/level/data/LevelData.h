#pragma once

#include "core/types/ObjectType.h"
#include "level/data/GameObjective.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Backend::DataStructures {
struct MovesInfo;
}

struct JSONProperty {
    std::string name;
    std::string value;
};

/// One object or ground piece of a level file.
struct ImportedObject {
    /// The column, from the left.
    int x = 0;
    /// The row, from the top.
    int y = 0;
    ObjectType type = ObjectType::OBJECT_RANDOM_BLOCK;
    /// Its place in the file, from 1.
    int importedUUID = 0;
    std::vector<JSONProperty> properties;

    /// The value of the first property of exactly that name.
    std::optional<std::string> GetProperty(std::string_view name) const;
};

/// The objects of a level file as they were read, duplicates included.
struct LayerData {
    std::vector<ImportedObject> importedObjects;
};

/// One level, as the import leaves it.
struct LevelData {
    /// The base moves of the table in use, plus the bonus for a player who is stuck.
    static int GetMovesForLevel(int levelNumber);
    /// Replaces the moves table for the rest of the run.
    static void SetMovesInfo(const Backend::DataStructures::MovesInfo& movesInfo);

    bool HasObjective(GameObjectiveType type) const;
    /// What is left of the first objective of that type; 0 without one.
    int GetObjectiveCount(GameObjectiveType type) const;
    int GetLockedBoxesCount() const;
    int GetPlayableGroundTilesCount() const;
    int GetTilesCount(const std::function<bool(ObjectType)>& matches) const;
    /// From the file as it was read.
    std::vector<ImportedObject> GetObjectsOnCoordinates(int x, int y) const;

    std::string levelName;
    int levelNumber = 0;
    int width = 0;
    int height = 0;
    int maxScore = 1;
    int moves = 5;
    LayerData layer;
    /// The plain block of each colour that falls in, in the order blue, green, purple, red, yellow.
    std::vector<ObjectType> availableBlockTypes;
    /// In file order, without duplicates.
    std::vector<ImportedObject> objects;
    /// At most four. Their counts go down while the level is played.
    std::vector<GameObjective> objectives;
    bool isQuicksandPresent = false;
    bool isLightbulbPresent = false;
    bool isEggRackSingleColor = false;
};
