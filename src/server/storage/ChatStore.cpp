#include "server/storage/ChatStore.h"

namespace server {

void ChatStore::Add(Id teamId, Id authorId, Backend::DataStructures::ChatMessageType type, std::string_view text,
                    Time now)
{
    db.Run("INSERT INTO messages (team_id, author_id, type, text, sent_at) VALUES (?, ?, ?, ?, ?)", teamId, authorId,
           type, text, now);
}

void ChatStore::KeepNewest(Id teamId, int count)
{
    db.Run("DELETE FROM messages WHERE team_id = ?1 "
           "AND id <= (SELECT id FROM messages WHERE team_id = ?1 ORDER BY id DESC LIMIT 1 OFFSET ?2)",
           teamId, count);
}

std::vector<MessageRecord> ChatStore::History(Id teamId)
{
    return db.All<MessageRecord>("SELECT m.id, p.user_id, p.nickname, m.type, m.text, m.sent_at "
                                 "FROM messages m JOIN players p ON p.id = m.author_id "
                                 "WHERE m.team_id = ? ORDER BY m.id",
                                 teamId);
}

int ChatStore::CountTowardsRate(Id playerId, Time now, Duration window)
{
    db.Run("DELETE FROM chat_rates WHERE player_id = ? AND since NOT BETWEEN ? + 1 AND ?", playerId, now - window, now);
    return db.Number("INSERT INTO chat_rates VALUES (?, ?, 1) ON CONFLICT (player_id) DO UPDATE SET messages = "
                     "chat_rates.messages + 1 RETURNING messages",
                     playerId, now);
}

} // namespace server
