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
    const Id id = db.Insert("INSERT INTO client_logs (player_id, sent_at, line) VALUES (?, ?, ?) RETURNING id",
                            playerId, now, line);
    // The ids have gaps on PostgreSQL, where a transaction run again or a cached sequence spends some, so the lines are
    // counted rather than the ids. The count walks the newest lines, so it is left to one line in a batch; a gap that
    // skips the batch's mark only puts the clearing off to the next.
    if (id % PRUNE_EVERY == 0) {
        db.Run("DELETE FROM client_logs WHERE id < "
               "(SELECT id FROM client_logs ORDER BY id DESC LIMIT 1 OFFSET ?)",
               LINES_KEPT - 1);
    }
}

} // namespace server
