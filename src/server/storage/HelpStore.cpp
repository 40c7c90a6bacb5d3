#include "server/storage/HelpStore.h"

namespace server {

void HelpStore::OpenRequest(Id playerId, Time now, Time until)
{
    // Claimed gifts were kept only to know who had answered the previous request.
    db.Run("DELETE FROM gifts WHERE receiver_id = ? AND claimed", playerId);
    db.Run("UPDATE players SET help_asked_at = ?, help_open_until = ?, helps_received = 0 WHERE id = ?", now, until,
           playerId);
}

void HelpStore::CloseRequest(Id playerId)
{
    db.Run("UPDATE players SET help_open_until = 0 WHERE id = ?", playerId);
}

bool HelpStore::HasGiven(const Player& giver, const Player& receiver)
{
    return db.Number("SELECT 1 FROM gifts WHERE receiver_id = ? AND asked_at = ? AND giver_id = ?", receiver.id,
                     receiver.helpAskedAt, giver.id);
}

void HelpStore::AddGift(const Player& giver, const Player& receiver)
{
    db.Run("INSERT INTO gifts (receiver_id, asked_at, giver_id) VALUES (?, ?, ?)", receiver.id, receiver.helpAskedAt,
           giver.id);
    db.Run("UPDATE players SET helps_received = helps_received + 1 WHERE id = ?", receiver.id);
    db.Run("UPDATE players SET helps_sent = helps_sent + 1 WHERE id = ?", giver.id);
    db.Run("UPDATE teams SET helps = helps + 1 WHERE id = ?", giver.teamId);
}

bool HelpStore::HasUnclaimedGifts(Id playerId)
{
    return db.Number("SELECT 1 FROM gifts WHERE receiver_id = ? AND NOT claimed LIMIT 1", playerId);
}

std::vector<Gift> HelpStore::ClaimGifts(Id playerId)
{
    auto gifts = db.All<Gift>("SELECT g.id, p.user_id, p.nickname, g.asked_at "
                              "FROM gifts g JOIN players p ON p.id = g.giver_id "
                              "WHERE g.receiver_id = ? AND NOT g.claimed ORDER BY g.id",
                              playerId);
    db.Run("UPDATE gifts SET claimed = TRUE WHERE receiver_id = ?", playerId);
    return gifts;
}

} // namespace server
