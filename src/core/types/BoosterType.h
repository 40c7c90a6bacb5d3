#pragma once

/// What a player can take into a level.
enum class BoosterType {
    ROCKET,
    BARREL,
    STAR,
};

inline constexpr int BOOSTER_TYPE_COUNT = static_cast<int>(BoosterType::STAR) + 1;

/// The enumerator's name; empty for a value that is none.
const char* NameOf(BoosterType type);
