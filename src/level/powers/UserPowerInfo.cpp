/*
 * Holds the fixed texts and unlock levels of the powers and looks them up by power or by unlock.
 */
#include "level/powers/UserPowerInfo.h"

#include <algorithm>

namespace {

using Unlock = NewUserPowerTutorialType;

// The order matters: each entry must stand at the index equal to its UserPowerType value, because
// the lookup by power indexes straight into the table.
constexpr UserPowerInfo POWERS[] = {
    {UserPowerType::WAND, Unlock::WAND, "Magic Wand", "Tap any item to remove it!", "Removes one item from the board!"},
    {UserPowerType::BOOMERANG, Unlock::BOOMERANG, "Boomerang", "Tap any item to remove everything in that row!",
     "Removes everything in one row!"},
    {UserPowerType::BOWLING_BALL, Unlock::BOWLING_BALL, "Bowling Ball",
     "Tap any item to remove everything in that column!", "Removes everything in one column!"},
    {UserPowerType::SHUFFLE, Unlock::SHUFFLE, "Switch", "Tap any block to swap all of them!",
     "Shuffles all the blocks!"},
};

} // namespace

const UserPowerInfo& UserPowerInfo::Of(UserPowerType type)
{
    return POWERS[static_cast<int>(type)];
}

const UserPowerInfo& UserPowerInfo::Of(NewUserPowerTutorialType unlock)
{
    // Unlock values are level numbers, not indexes, so this lookup has to search.
    const auto found = std::ranges::find(POWERS, unlock, &UserPowerInfo::unlock);
    return found == std::end(POWERS) ? POWERS[0] : *found;
}
