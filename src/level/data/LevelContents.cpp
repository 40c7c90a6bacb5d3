/*
 * Checks what an imported level puts on the grid and derives the obstacle objectives from it.
 * Validation comes first, because the objectives are counted from the same list of objects and
 * repeated pieces would raise the counts. Placement errors end the import with an exception, while
 * repeated ground is dropped quietly.
 */
#include "level/data/LevelContents.h"

#include "board/grid/TileChain.h"
#include "board/objects/ObjectKind.h"
#include "level/data/LevelImporter.h"

namespace {

using enum GameObjectiveType;

constexpr int PARTS_PER_SQUARE = 4;
constexpr int EGGS_OF_ONE_COLOUR = 5;

// partsEach is how many imported objects make up one obstacle, and unitsEach is how much one
// obstacle adds to the objective.
struct Family {
    GameObjectiveType objective;
    int unitsEach = 1;
    int partsEach = 1;
};

/// In the order in which their objectives are shown.
constexpr Family FAMILIES[] = {
    {OBJECTIVE_TREE_COLOR},
    {OBJECTIVE_BOX},
    {OBJECTIVE_BOX_COLOR},
    {OBJECTIVE_ICE},
    {OBJECTIVE_PIG},
    {OBJECTIVE_EGG},
    {OBJECTIVE_BIRD},
    {OBJECTIVE_QUICKSAND},
    {OBJECTIVE_ORANGE_CAGE},
    {OBJECTIVE_BEACHBALL},
    {OBJECTIVE_CAULDRON, 3},
    {OBJECTIVE_TV},
    {OBJECTIVE_ICE_BOX},
    {OBJECTIVE_RACK_CUP, 9, PARTS_PER_SQUARE},
    {OBJECTIVE_RACK_EGG, EGGS_OF_ONE_COLOUR, PARTS_PER_SQUARE},
    {OBJECTIVE_POISON_SLIME},
    {OBJECTIVE_LIGHTBULB},
    {OBJECTIVE_CLOCK, 1, PARTS_PER_SQUARE},
};

// The smaller and the larger coordinate stand for both: with margin 1, x and y must lie between 1
// and GRID_SIZE - 2.
bool LiesWithin(const ImportedObject& object, int margin)
{
    return std::min(object.x, object.y) >= margin && std::max(object.x, object.y) < GRID_SIZE - margin;
}

void CheckPlacement(const ImportedObject& object, int levelNumber)
{
    const auto refuse = [&](std::string_view reason) {
        throw LevelImportError(levelNumber,
                               fmt::format("{} on x/y: {}, {} {}", NameOf(object.type), object.x, object.y, reason));
    };
    if (!LiesWithin(object, 0)) {
        refuse("is outside the grid");
    }
    if (IsPlayableGroundType(object.type) && !LiesWithin(object, 1)) {
        refuse("is a playable tile on the outer ring");
    }
    if (!IsGroundType(object.type) && !HasPlacementRule(object.type)) {
        refuse("is of a kind that cannot be placed");
    }
}

// Two playable ground pieces count as a repeat even when their types differ, so a cell keeps the
// first one only.
bool Repeats(ObjectType type, ObjectType earlier)
{
    return type == earlier || (IsPlayableGroundType(type) && IsPlayableGroundType(earlier));
}

// Integer division counts whole obstacles: eight cup rack parts give 8 / 4 * 9 = 18, and left-over
// parts add nothing. An egg rack of mixed colours adds one for each available colour instead, so
// the colours and the egg rack flag must be read before this.
int CountUnits(const LevelData& level, const Family& family)
{
    const int parts = level.GetTilesCount([&family](ObjectType type) { return ObjectiveOf(type) == family.objective; });
    const bool oneOfEachColour = family.objective == OBJECTIVE_RACK_EGG && !level.isEggRackSingleColor;
    return parts / family.partsEach *
           (oneOfEachColour ? static_cast<int>(level.availableBlockTypes.size()) : family.unitsEach);
}

} // namespace

void LevelContents::ValidateLevelObjects(LevelData& level)
{
    std::map<std::pair<int, int>, std::vector<ObjectType>> cells;
    std::vector<ImportedObject> kept;
    for (ImportedObject& object : level.objects) {
        CheckPlacement(object, level.levelNumber);
        auto& cell = cells[{object.x, object.y}];
        if (std::ranges::none_of(cell, [&object](ObjectType earlier) { return Repeats(object.type, earlier); })) {
            cell.push_back(object.type);
            kept.push_back(std::move(object));
        } else if (!IsGroundType(object.type)) {
            throw LevelImportError(level.levelNumber, fmt::format("Duplicated BoardObjects on x/y: {}, {} Type: {}",
                                                                  object.x, object.y, NameOf(object.type)));
        }
    }
    level.objects = std::move(kept);
    if (level.GetPlayableGroundTilesCount() == 0) {
        throw LevelImportError(level.levelNumber, "There is no playable tile");
    }
}

void LevelContents::ComputeObjectives(LevelData& level)
{
    // Relies on the colour objectives standing first in the enum, up to OBJECTIVE_BLOCK_YELLOW.
    // Obstacle objectives from the file go, because the loop below counts them from the board and
    // would add them twice.
    std::erase_if(level.objectives,
                  [](const GameObjective& objective) { return objective.type > OBJECTIVE_BLOCK_YELLOW; });
    for (const Family& family : FAMILIES) {
        if (const int count = CountUnits(level, family); count > 0) {
            level.objectives.emplace_back(family.objective, count);
        }
    }
}
