#include "server/storage/HelpStore.h"

#include "online/packets/Limits.h"

#include <fmt/format.h>

namespace server {

namespace {

/// The latest of the receiver's claimed gifts, which a claim hands over again.
constexpr std::string_view LATEST_CLAIMED = "SELECT id FROM gifts WHERE receiver_id = ?1 AND claim_tick IS NOT NULL "
                                            "ORDER BY claim_tick DESC, id DESC LIMIT ?2";

} // namespace

void HelpStore::OpenRequest(Id playerId, Time now, Time until)
{
    // Other claimed gifts were kept only to know who had answered the previous request.
    static const std::string SQL =
        fmt::format("DELETE FROM gifts WHERE receiver_id = ?1 AND claimed AND id NOT IN ({})", LATEST_CLAIMED);
    db.Run(SQL, playerId, Backend::Limits::LIVES_HANDED_OVER_AGAIN);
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
    // The earlier ones are chosen first, so that a claim of many new gifts still hands over the latest earlier ones.
    static const std::string SQL = fmt::format("SELECT g.id, p.user_id, p.nickname, g.asked_at "
                                               "FROM gifts g JOIN players p ON p.id = g.giver_id "
                                               "WHERE g.receiver_id = ?1 AND (NOT g.claimed OR g.id IN ({})) "
                                               "ORDER BY g.id",
                                               LATEST_CLAIMED);
    auto gifts = db.All<Gift>(SQL, playerId, Backend::Limits::LIVES_HANDED_OVER_AGAIN);
    if (HasUnclaimedGifts(playerId)) {
        db.Run("UPDATE gifts SET claimed = TRUE, claim_tick = ? WHERE receiver_id = ? AND NOT claimed", db.NextTick(),
               playerId);
    }
    return gifts;
}

} // namespace server
