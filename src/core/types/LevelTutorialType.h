#pragma once

/// What a level teaches. Each value is the number of that level.
enum class LevelTutorialType {
    LEVEL1 = 1,
    LEVEL2 = 2,
    LEVEL3 = 3,
    LEVEL4 = 4,
    LEVEL5 = 5,
    BEACHBALL = 6,
    BIRD = 9,
    ORANGE_CAGE = 14,
    BOX_NORMAL = 17,
    CAULDRON = 25,
    BOX_LOCKED = 35,
    QUICKSAND = 45,
    EGG = 55,
    TREE_COLOR = 61,
    BOX_COLOR = 81,
    PIG = 101,
    CUP_RACK = 121,
    ICE_CUBE = 151,
    EGG_RACK = 191,
    CLOCK = 251,
    LIGHTBULB = 301,
    SLIME = 351,
    TV = 451,
    ICE_BOX = 501,
    EGG_RACK_SINGLE_COLOR = 551,
};

/// The enumerator's name; empty for a value that is none.
const char* NameOf(LevelTutorialType type);
