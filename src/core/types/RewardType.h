#pragma once

/// The values are stored.
enum class RewardType {
    ROCKET,
    BARREL,
    STAR,
    WAND,
    BOOMERANG,
    BOWLING_BALL,
    SHUFFLE,
    COINS,
    LIFE_FULL,
    LIVES,
    BOLT_POWER,
    COOKIE_POWER,
    MOVES,
    TIMED_BOOSTERS,
};

inline constexpr int REWARD_TYPE_COUNT = static_cast<int>(RewardType::TIMED_BOOSTERS) + 1;

/// The enumerator's name; empty for a value that is none.
const char* NameOf(RewardType type);
