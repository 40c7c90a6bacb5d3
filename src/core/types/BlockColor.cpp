/*
 * Maps a block colour to its name through a table that must keep the order of the enum.
 */
#include "core/types/BlockColor.h"

#include <iterator>

namespace {

constexpr const char* NAMES[] = {
    "BLUE", "GREEN", "RED", "YELLOW", "PURPLE",
};
static_assert(std::size(NAMES) == BLOCK_COLOR_COUNT);

} // namespace

const char* NameOf(BlockColor type)
{
    // A negative value turns into a huge index, so one comparison guards both ends of the table.
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(NAMES) ? NAMES[index] : "";
}
