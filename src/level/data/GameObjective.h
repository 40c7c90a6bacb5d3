#pragma once

#include "core/types/GameObjectiveType.h"

/// Something that a level asks the player to collect.
struct GameObjective {
    /// The count of an empty slot while a file is read, and the shown count before the panel has bound it.
    static constexpr int UNSET = -1;

    GameObjective() = default;
    GameObjective(GameObjectiveType type, int count) : type(type), startCount(count), count(count) {}

    GameObjectiveType type = GameObjectiveType::OBJECTIVE_BLOCK_BLUE;
    int startCount = 0;
    /// What is still to collect.
    int count = UNSET;
    /// What the counter shows, which lags behind while icons fly.
    int visualCount = UNSET;
    bool isCompleted = false;
    bool areAnimationsCompleted = false;
};
