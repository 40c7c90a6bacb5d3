#pragma once

/// The user powers by the number of the level that unlocks them.
enum class NewUserPowerTutorialType {
    WAND = 10,
    BOOMERANG = 13,
    BOWLING_BALL = 16,
    SHUFFLE = 20,
};

/// The enumerator's name; empty for a value that is none.
const char* NameOf(NewUserPowerTutorialType type);
