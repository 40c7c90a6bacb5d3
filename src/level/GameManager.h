#pragma once

#include "engine/Core.h"
#include "level/data/LevelData.h"

// TODO: a stand-in until this is built.
class GameManager : public Component {
public:
    static inline Ref<GameManager> Instance;

    static inline PerRun<bool> CookiePowerActive;
    static inline PerRun<bool> BoltPowerActive;

    void Initialize(const LevelData&) {}
    void OnGameReady(bool /*restart*/) {}
    void Restart() {}
    void SetAvailableMoves(int) {}

private:
    void OnCreated() override { Instance = this; }
};
