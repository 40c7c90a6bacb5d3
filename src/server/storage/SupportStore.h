#pragma once

#include "online/packets/SupportPackets.h"
#include "server/storage/Connection.h"

namespace server {

struct SupportStore {
    /// Answers false, storing nothing, when the player has sent a ticket on this day (UTC). The request's ids are
    /// left out: the token has said who sent it.
    bool AddTicket(Id playerId, const Backend::DataStructures::ContactRequest& request, Time now);

    /// The newest LINES_KEPT lines, of all players together, are kept. Older ones are cleared in batches, so that some
    /// more, about PRUNE_EVERY, can be waiting.
    void AddLogLine(Id playerId, std::string_view line, Time now);

    static constexpr int LINES_KEPT = 10'000;
    static constexpr int PRUNE_EVERY = 100;

    Connection& db;
};

} // namespace server
