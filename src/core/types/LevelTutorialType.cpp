/*
 * Maps a tutorial type to its name with a switch, so the result does not depend on the order or
 * the numbers of the enumerators.
 */
#include "core/types/LevelTutorialType.h"

const char* NameOf(LevelTutorialType type)
{
    using enum LevelTutorialType;
    // There is no default label, which lets a compiler that checks switches over enums point out
    // an enumerator without a case.
    switch (type) {
    case LEVEL1: return "LEVEL1";
    case LEVEL2: return "LEVEL2";
    case LEVEL3: return "LEVEL3";
    case LEVEL4: return "LEVEL4";
    case LEVEL5: return "LEVEL5";
    case BEACHBALL: return "BEACHBALL";
    case BIRD: return "BIRD";
    case ORANGE_CAGE: return "ORANGE_CAGE";
    case BOX_NORMAL: return "BOX_NORMAL";
    case CAULDRON: return "CAULDRON";
    case BOX_LOCKED: return "BOX_LOCKED";
    case QUICKSAND: return "QUICKSAND";
    case EGG: return "EGG";
    case TREE_COLOR: return "TREE_COLOR";
    case BOX_COLOR: return "BOX_COLOR";
    case PIG: return "PIG";
    case CUP_RACK: return "CUP_RACK";
    case ICE_CUBE: return "ICE_CUBE";
    case EGG_RACK: return "EGG_RACK";
    case CLOCK: return "CLOCK";
    case LIGHTBULB: return "LIGHTBULB";
    case SLIME: return "SLIME";
    case TV: return "TV";
    case ICE_BOX: return "ICE_BOX";
    case EGG_RACK_SINGLE_COLOR: return "EGG_RACK_SINGLE_COLOR";
    }
    // Reached by a value that matches no case, such as a stray integer cast to the enum.
    return "";
}
