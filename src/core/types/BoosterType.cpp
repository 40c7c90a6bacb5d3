/*
 * Maps a booster to its name through a table indexed by the enum's value.
 */
#include "core/types/BoosterType.h"

#include <iterator>

namespace {

constexpr const char* NAMES[] = {
    "ROCKET",
    "BARREL",
    "STAR",
};
// Catches a missing or surplus name, but not two that are swapped.
static_assert(std::size(NAMES) == BOOSTER_TYPE_COUNT);

} // namespace

const char* NameOf(BoosterType type)
{
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(NAMES) ? NAMES[index] : "";
}
