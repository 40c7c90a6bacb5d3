/*
 * Looks up a reward's name in a table indexed by the enumerator's value.
 */
#include "core/types/RewardType.h"

#include <iterator>

namespace {

// The order must match the enumerators, since the assertion below checks only the count.
constexpr const char* NAMES[] = {
    "ROCKET", "BARREL",    "STAR",  "WAND",       "BOOMERANG",    "BOWLING_BALL", "SHUFFLE",
    "COINS",  "LIFE_FULL", "LIVES", "BOLT_POWER", "COOKIE_POWER", "MOVES",        "TIMED_BOOSTERS",
};
static_assert(std::size(NAMES) == REWARD_TYPE_COUNT);

} // namespace

const char* NameOf(RewardType type)
{
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(NAMES) ? NAMES[index] : "";
}
