#pragma once

#include "level/data/GameObjective.h"

#include <string>
#include <vector>

/// The result of a finished attempt, as the closing dialogs and the menu read it.
struct LevelEndedData {
    bool levelCompleted = false;
    int achievedScore = 0;
    int achievedStars = 0;
    std::string levelName;
    int levelNumber = 0;
    /// With their final counts.
    std::vector<GameObjective> levelObjectives;
};
