#include "server/storage/HelpStore.h"

#include "online/packets/Limits.h"

namespace server {

namespace {

/// A claim's gifts are kept while it is among the receiver's latest this many, so that its repeat, which may come long
/// after from a device that was offline, still finds them.
constexpr int CLAIMS_KEPT = 10;

constexpr std::string_view SELECT_CLAIMED = "SELECT g.id, p.user_id, p.nickname, g.asked_at "
                                            "FROM gifts g JOIN players p ON p.id = g.giver_id "
                                            "WHERE g.receiver_id = ? AND g.claim_key = ? ORDER BY g.id";

} // namespace

void HelpStore::OpenRequest(Id playerId, Time now, Time until)
{
    // Other claimed gifts were kept only to know who had answered the previous request, and for a claim's repeat.
    db.Run("DELETE FROM gifts WHERE receiver_id = ?1 AND claimed AND (claim_tick IS NULL OR claim_tick < "
           "(SELECT min(claim_tick) FROM (SELECT DISTINCT claim_tick FROM gifts "
           "WHERE receiver_id = ?1 AND claim_tick IS NOT NULL ORDER BY claim_tick DESC LIMIT ?2) kept))",
           playerId, CLAIMS_KEPT);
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

std::vector<Gift> HelpStore::ClaimGifts(Id playerId, std::string_view claimKey)
{
    if (auto repeated = db.All<Gift>(SELECT_CLAIMED, playerId, claimKey); !repeated.empty()) {
        return repeated;
    }
    // The rest wait for the next claim, so that an answer stays small.
    db.Run("UPDATE gifts SET claimed = TRUE, claim_key = ?2, claim_tick = ?3 WHERE NOT claimed AND id IN "
           "(SELECT id FROM gifts WHERE receiver_id = ?1 AND NOT claimed ORDER BY id LIMIT ?4)",
           playerId, claimKey, db.NextTick(), Backend::Limits::LIVES_PER_CLAIM);
    return db.All<Gift>(SELECT_CLAIMED, playerId, claimKey);
}

} // namespace server
