/*
 * Reads a power's name from a table kept in enumerator order; values outside it, negative ones
 * included, give an empty text.
 */
#include "core/types/UserPowerType.h"

#include <iterator>

namespace {

constexpr const char* NAMES[] = {
    "WAND",
    "BOOMERANG",
    "BOWLING_BALL",
    "SHUFFLE",
};
static_assert(std::size(NAMES) == USER_POWER_TYPE_COUNT);

} // namespace

const char* NameOf(UserPowerType type)
{
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(NAMES) ? NAMES[index] : "";
}
