#pragma once

#include "core/types/BlockColor.h"
#include "core/types/ObjectType.h"
#include "engine/Core.h"
#include "level/data/GameObjective.h"

class ObjectiveSlot;
struct LevelData;

/// Counts the level's objectives down and shows them. The level is won once every counter shows zero, which is
/// when the last flying icon has arrived. Its node covers the screen.
class ObjectiveManager : public Component {
public:
    static constexpr const char* PREFAB_OBJECTIVE_ICON_MOVE = "ObjectiveIconMove";
    static constexpr const char* PREFAB_BOARD_ICON_MOVE = "BoardIconMove";

    static inline Ref<ObjectiveManager> Instance;

    Ref<Node> objectivesGraphicFrame;

    /// Works on the level's own list, which must outlive the scene.
    void Initialize(LevelData& level);
    void Restart();

    /// One unit was collected on that tile; `additionalObjectType` tells which bird. False if none was wanted.
    bool UpdateObjective(GameObjectiveType type, Vec2 tilePosition,
                         ObjectType additionalObjectType = ObjectType::OBJECT_BIRD1);
    /// Feeds a cleared block to the clock of its colour. False if there is none.
    bool UpdateClockBlockObjective(BlockColor color, ObjectType blockObjectType, Vec2 tilePosition);
    bool CanAddClockBlock(BlockColor color) const;
    void IncreaseQuicksandCount();
    /// The first of that type, if any.
    GameObjective* GetObjectiveByType(GameObjectiveType type) const;
    /// A collected unit has reached the panel, so its counter goes down.
    void ShowCollected(GameObjectiveType type);

    const std::vector<GameObjective>& Objectives() const { return *objectives; }
    bool AllObjectivesCompleted() const { return allObjectivesCompleted; }
    /// Everything has been collected, though counters may still wait for their icons. It stays set after the win.
    bool ObjectivesPendingCompletion() const { return objectivesPendingCompletion; }

private:
    void OnCreated() override;
    void BuildPanel();
    void ResetCounts();
    void CheckCompletion();
    ObjectiveSlot& SlotOf(const GameObjective& objective) const { return *slots[&objective - objectives->data()]; }
    bool IconFlies(GameObjectiveType type) const;

    std::vector<GameObjective>* objectives = nullptr;
    bool allObjectivesCompleted = false;
    bool objectivesPendingCompletion = false;
    bool isLevelTutorialLevel = false;
    std::array<Ref<ObjectiveSlot>, 4> slots;
};
