#pragma once

#include "engine/Core.h"
#include "level/data/LevelData.h"
#include "platform/Host.h"

// TODO: a stand-in until this is built.
class LevelManager : public Component {
public:
    static inline Ref<LevelManager> Instance;

    static int GetCurrentLevelNumber() { return platform::Current().preferences->GetInt("CURRENT_LEVEL_NUMBER", 1); }
    void DEV_SetCurrentLevelNumber(int number)
    {
        platform::Current().preferences->SetInt("CURRENT_LEVEL_NUMBER", number);
    }
    /// Throws when the level cannot be loaded.
    void LoadCurrentLevelData() {}
    LevelData& CurrentLevelData() { return currentLevelData; }

private:
    void OnCreated() override { Instance = this; }

    LevelData currentLevelData;
};
