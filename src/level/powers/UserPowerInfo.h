#pragma once

#include "core/types/NewUserPowerTutorialType.h"
#include "core/types/UserPowerType.h"

/// What the player is told about a power, and when.
struct UserPowerInfo {
    UserPowerType type;
    NewUserPowerTutorialType unlock;
    const char* name;
    /// While it is being aimed.
    const char* instruction;
    /// When it is unlocked.
    const char* description;

    int UnlockLevel() const { return static_cast<int>(unlock); }

    static const UserPowerInfo& Of(UserPowerType type);
    /// The wand's, for a level that unlocks no power.
    static const UserPowerInfo& Of(NewUserPowerTutorialType unlock);
};
