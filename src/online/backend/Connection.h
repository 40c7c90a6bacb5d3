#pragma once

#include "online/packets/TeamPackets.h"

#include <optional>

/// What the connection and the full sync share.
namespace Backend::API {

/// Makes the cached team and the in-team flag agree with the server.
void AdoptTeam(const std::optional<DataStructures::Team>& team);

} // namespace Backend::API
