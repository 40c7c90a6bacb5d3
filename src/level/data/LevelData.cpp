/*
 * Answers questions about an imported level and works out its moves. Tile counts run over
 * `objects`, which the import has cleared of duplicates, while the lookup by coordinates uses the
 * untouched copy in `layer`. The moves come from a table shared by all levels: the built-in one
 * until SetMovesInfo supplies another, which later calls of GetMovesForLevel then use.
 */
#include "level/data/LevelData.h"

#include "board/objects/ObjectKind.h"
#include "core/util/Log.h"
#include "engine/base/PerRun.h"
#include "online/packets/MovesTable.h"
#include "player/PlayerData.h"

#include <algorithm>

namespace {

constexpr int MOVES_OF_AN_UNLISTED_LEVEL = 32;

struct AttemptBonus {
    int fromAttempts;
    int moves;
};

// From the highest threshold down, because BonusMoves takes the first row that fits: 40 attempts
// miss 45 but reach 35, which gives 5 moves, and 20 attempts give none.
constexpr AttemptBonus ATTEMPT_BONUSES[] = {{45, 7}, {35, 5}, {21, 3}};

PerRun<std::optional<Backend::DataStructures::MovesInfo>> downloadedMovesInfo;

const Backend::DataStructures::MovesInfo& MovesInfoInUse()
{
    static const auto builtIn = Backend::BuiltInMovesInfo();
    // The first star opens the PerRun wrapper and the second the optional. The result refers to
    // shared storage, so it should not be kept across a call of SetMovesInfo.
    return *downloadedMovesInfo ? **downloadedMovesInfo : builtIn;
}

int BonusMoves(int attempts)
{
    for (const AttemptBonus& bonus : ATTEMPT_BONUSES) {
        if (attempts >= bonus.fromAttempts) {
            return bonus.moves;
        }
    }
    return 0;
}

} // namespace

std::optional<std::string> ImportedObject::GetProperty(std::string_view name) const
{
    const auto property = std::ranges::find(properties, name, &JSONProperty::name);
    return property == properties.end() ? std::nullopt : std::optional(property->value);
}

int LevelData::GetMovesForLevel(int levelNumber)
{
    const auto& table = MovesInfoInUse().moves;
    const auto row = table.find(std::to_string(levelNumber));
    // Returns before the attempts are read, so a level outside the table gets no bonus.
    if (row == table.end()) {
        return MOVES_OF_AN_UNLISTED_LEVEL;
    }
    // Tools read levels without a player.
    const int attempts = PlayerData::Instance ? PlayerData::Instance->GetCurrentLevelAttempts() : 0;
    Log::Info(typeid(LevelData), "Current level attempts: {}", attempts);
    return row->second + BonusMoves(attempts);
}

void LevelData::SetMovesInfo(const Backend::DataStructures::MovesInfo& movesInfo)
{
    downloadedMovesInfo = std::optional(movesInfo);
}

bool LevelData::HasObjective(GameObjectiveType type) const
{
    // Stays true when the count has gone down to 0, a case that GetObjectiveCount cannot tell from
    // a missing objective.
    return std::ranges::count(objectives, type, &GameObjective::type) > 0;
}

int LevelData::GetObjectiveCount(GameObjectiveType type) const
{
    const auto objective = std::ranges::find(objectives, type, &GameObjective::type);
    return objective == objectives.end() ? 0 : objective->count;
}

int LevelData::GetLockedBoxesCount() const
{
    return GetTilesCount(IsLockedBoxType);
}

int LevelData::GetPlayableGroundTilesCount() const
{
    return GetTilesCount(IsPlayableGroundType);
}

int LevelData::GetTilesCount(const std::function<bool(ObjectType)>& matches) const
{
    return static_cast<int>(std::ranges::count_if(objects, matches, &ImportedObject::type));
}

std::vector<ImportedObject> LevelData::GetObjectsOnCoordinates(int x, int y) const
{
    std::vector<ImportedObject> found;
    std::ranges::copy_if(layer.importedObjects, std::back_inserter(found),
                         [x, y](const ImportedObject& object) { return object.x == x && object.y == y; });
    return found;
}
