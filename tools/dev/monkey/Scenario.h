#pragma once

#include "monkey/Dice.h"
#include "support/Game.h"

/// Where a run begins. Saves stand just short of prizes and unlocks, so that a few minutes of play reach them.
struct Scenario {
    explicit Scenario(Dice& dice);

    int level = 1;
    Save save;
    GameOptions options;
    std::string serverSettings;
    /// From the test server's usual start.
    std::chrono::minutes lateness{};
    platform::TimeSpan zone;
};
