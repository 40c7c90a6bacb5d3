#pragma once

#include "social/common/Wire.h"

/// Stores what the backend has agreed to. These need no screen, since a reply may outlive the one that asked.
namespace TeamMembership {

inline constexpr int FOUNDING_PRICE = 100;

void Founded(const Wire::Team& team);
void Joined(const Wire::Team& team);
void Left();
/// Whoever is in no team has no share in its chest, and hears no more of it.
void EndTeamChest();

} // namespace TeamMembership
