#pragma once

#include "core/pools/ObjectPool.h"
#include "core/types/GameObjectiveType.h"

/// What a level holds, as far as the pool cares.
struct LevelDemand {
    std::map<GameObjectiveType, int> objectives;
    int colours = 1;
    int groundTiles = 0;
    /// Locked ones included.
    int boxes = 0;
    int lockedBoxes = 0;
    int trees = 0;

    /// Nothing for a template whose number does not depend on the level.
    std::optional<int> CopiesOf(std::string_view templateName) const;
};

/// The game scene's pool of the templates in "GamePrefabs". Its copies live in world units.
class GamePool : public ObjectPool {
public:
    static inline Ref<GamePool> Instance;

    /// Makes the copies now, and calls back on its first frame.
    void Initialize(const LevelDemand& demand, Action callback);
    bool IsInitialized() const { return initialized; }

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void Store(PoolableObject& copy) override;

    Action onInitialize;
    bool initialized = false;
};
