#include "server/storage/SupportStore.h"

namespace server {

bool SupportStore::AddTicket(Id playerId, const Backend::DataStructures::ContactRequest& request, Time now)
{
    return db.Run("INSERT INTO tickets (player_id, sent_at, email, issue, client_version) VALUES (?, ?, ?, ?, ?) "
                  "ON CONFLICT DO NOTHING",
                  playerId, now, request.email.Str(), request.issue.Str(), request.clientVersion.Str());
}

void SupportStore::AddLogLine(Id playerId, std::string_view line, Time now)
{
    constexpr int LINES_KEPT = 10'000;
    const Id id = db.Insert("INSERT INTO client_logs (player_id, sent_at, line) VALUES (?, ?, ?) RETURNING id",
                            playerId, now, line);
    db.Run("DELETE FROM client_logs WHERE id <= ?", id - LINES_KEPT);
}

} // namespace server
