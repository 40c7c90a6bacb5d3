/*
 * Maps an objective to its name through a table indexed by the enum's value.
 */
#include "core/types/GameObjectiveType.h"

#include <iterator>

namespace {

// Runs along each row, from left to right, in the order of the enum. The colours are not in the
// order of BlockColor: index 2 is PURPLE here and RED there, so one enum cannot be cast to the
// other.
constexpr const char* NAMES[] = {
    "OBJECTIVE_BLOCK_BLUE",   "OBJECTIVE_BLOCK_GREEN",  "OBJECTIVE_BLOCK_PURPLE", "OBJECTIVE_BLOCK_RED",
    "OBJECTIVE_BLOCK_YELLOW", "OBJECTIVE_ICE",          "OBJECTIVE_BOX",          "OBJECTIVE_BOX_COLOR",
    "OBJECTIVE_PIG",          "OBJECTIVE_BEACHBALL",    "OBJECTIVE_CAULDRON",     "OBJECTIVE_EGG",
    "OBJECTIVE_BIRD",         "OBJECTIVE_TREE",         "OBJECTIVE_TREE_COLOR",   "OBJECTIVE_QUICKSAND",
    "OBJECTIVE_ORANGE_CAGE",  "OBJECTIVE_RACK_CUP",     "OBJECTIVE_RACK_EGG",     "OBJECTIVE_LIGHTBULB",
    "OBJECTIVE_CLOCK",        "OBJECTIVE_POISON_SLIME", "OBJECTIVE_ICE_BOX",      "OBJECTIVE_TV",
};
// Compares the count alone, so a new objective also needs its name in the right place.
static_assert(std::size(NAMES) == GAME_OBJECTIVE_TYPE_COUNT);

} // namespace

const char* NameOf(GameObjectiveType type)
{
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(NAMES) ? NAMES[index] : "";
}
