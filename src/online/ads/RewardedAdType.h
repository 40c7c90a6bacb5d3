#pragma once

/// What a video pays for.
enum class RewardedAdType {
    DAILY_AD,
    PLAY_WITH_AD,
    EXTRA_MOVES,
    FREE_SPIN_WHEEL,
    FREE_TIMED_BOOSTERS,
    FREE_GOLD,
    FREE_GOLD_DOUBLE,
};

/// The enumerator's name; empty for a value that is none.
const char* NameOf(RewardedAdType type);
