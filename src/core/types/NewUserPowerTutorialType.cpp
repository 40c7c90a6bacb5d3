/*
 * Names the powers by a switch, because their values run from 10 to 20 with gaps and cannot index
 * a table.
 */
#include "core/types/NewUserPowerTutorialType.h"

const char* NameOf(NewUserPowerTutorialType type)
{
    using enum NewUserPowerTutorialType;
    switch (type) {
    case WAND: return "WAND";
    case BOOMERANG: return "BOOMERANG";
    case BOWLING_BALL: return "BOWLING_BALL";
    case SHUFFLE: return "SHUFFLE";
    }
    return "";
}
