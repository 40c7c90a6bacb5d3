#pragma once

#include "support/autoplay/AutoPlayer.h"

struct PlaytestOptions {
    int runs = 40;
    std::uint64_t seed = 1;
    Skill skill = Skill::Skilled;
};

/// What came of all runs of one level.
struct LevelReport {
    int level = 0;
    int runs = 0;
    int wins = 0;
    /// The wins, by their stars.
    std::array<int, 4> stars{};
    int deadBoards = 0;
    int violations = 0;
    double gameSeconds = 0;
};

/// Plays the level in the real game, headless. Each violation is described on stderr.
LevelReport PlaytestLevel(int level, const PlaytestOptions& options);
