#pragma once

#include "online/packets/SocialPackets.h"

namespace Backend::Utils {

/// Sets each entry's `IsMine`, ignoring the case of the ids. Does nothing while the player has no id.
void MarkLocalUser(std::vector<DataStructures::BackendUser>& users);
void MarkLocalUser(std::vector<DataStructures::FacebookCredentials>& profiles);
int GetUsersRequestingHelpCount(const std::vector<DataStructures::BackendUser>& users);

} // namespace Backend::Utils
