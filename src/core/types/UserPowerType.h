#pragma once

/// What a player can use during a level.
enum class UserPowerType {
    WAND,
    BOOMERANG,
    BOWLING_BALL,
    SHUFFLE,
};

inline constexpr int USER_POWER_TYPE_COUNT = static_cast<int>(UserPowerType::SHUFFLE) + 1;

/// The enumerator's name; empty for a value that is none.
const char* NameOf(UserPowerType type);
