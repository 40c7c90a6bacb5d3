/*
 * Gives the player tests their time units in seconds, short access to the player, and helpers that
 * play until a given time in uneven frames.
 */
#pragma once

#include "player/PlayerData.h"
#include "player/time/TimeManager.h"
#include "support/Game.h"

#include <gmock/gmock.h>

inline constexpr double MINUTE = 60;
inline constexpr double HOUR = 60 * MINUTE;
inline constexpr double DAY = 24 * HOUR;

inline PlayerData& Player()
{
    return *PlayerData::Instance;
}

inline void SetClock(const Game& game, platform::DateTime local)
{
    game.Host().TestClock().SetLocalNow(local);
}

/// Plays up to that time of day, in long frames of uneven length.
inline void PlayUntil(Game& game, platform::DateTime local)
{
    // A fixed seed, so every run has the same frames.
    Random lengths(7);
    while (TimeManager::TimeNow() < local) {
        const double left = (local - TimeManager::TimeNow()).TotalSeconds();
        // The last frame is cut to the time left, and the lower bound keeps the clock moving.
        game.Step(std::clamp<double>(left, 0.001, lengths.Range(0.01f, 2.5f)));
    }
}

inline void PlayFor(Game& game, double seconds)
{
    PlayUntil(game, TimeManager::TimeNow().AddSeconds(seconds));
}
