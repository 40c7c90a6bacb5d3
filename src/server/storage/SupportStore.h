#pragma once

#include "online/packets/SupportPackets.h"
#include "server/storage/Connection.h"

namespace server {

struct SupportStore {
    /// Answers false, storing nothing, when the player has sent a ticket on this day (UTC). The request's ids are
    /// left out: the token has said who sent it.
    bool AddTicket(Id playerId, const Backend::DataStructures::ContactRequest& request, Time now);

    /// Only the newest lines, of all players together, are kept.
    void AddLogLine(Id playerId, std::string_view line, Time now);

    Connection& db;
};

} // namespace server
