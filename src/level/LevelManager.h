#pragma once

#include "core/types/LevelTutorialType.h"
#include "core/types/NewUserPowerTutorialType.h"
#include "engine/Core.h"
#include "level/data/LevelData.h"
#include "level/data/LevelEndedData.h"
#include "player/store/PlayerKeys.h"

/// Knows which level the player is on, loads it, and unlocks the next.
class LevelManager : public Component {
public:
    /// One past the last level: every level is done.
    static constexpr int MAX_LEVELS = PlayerKeys::CURRENT_LEVEL_NUMBER.range.highest;
    static constexpr int BOOSTERS_LEVEL = 6;

    static inline Ref<LevelManager> Instance;
    static inline Event<> OnNewLevelUnlocked;

    /// Overwritten by every finished attempt.
    const std::shared_ptr<LevelEndedData> levelEndedData = std::make_shared<LevelEndedData>();

    /// These need no instance, so they work while the initial scene is still being created.
    static int GetCurrentLevelNumber();
    static void SetCurrentLevelNumber(int number);
    static void DEV_SetCurrentLevelNumber(int number) { SetCurrentLevelNumber(number); }
    /// The current level or, in the Heaven Trial, the level of its current stage.
    static int GetLevelNumberToPlay();
    /// "Level 12" or, in the Heaven Trial, "Stage 3".
    static std::string GetTitleToPlay();

    /// Throws `LevelImportError` when the level cannot be played.
    void LoadCurrentLevelData();
    LevelData& CurrentLevelData() { return currentLevelData; }
    void UnlockNewLevel();

    static bool AreBoostersLocked() { return GetCurrentLevelNumber() < BOOSTERS_LEVEL; }
    /// Never in the Heaven Trial.
    static bool IsLevelTutorialLevel();
    /// `LEVEL1` on a level that teaches nothing.
    static LevelTutorialType GetLevelTutorialLevelType();
    static bool IsNewUserPowerTutorialLevel();
    /// `WAND` on a level that unlocks no power.
    static NewUserPowerTutorialType GetNewUserPowerTutorialLevelType();

private:
    void OnCreated() override;

    LevelData currentLevelData;
};
