#include "server/storage/HelpStore.h"

#include "online/packets/Limits.h"

#include <fmt/format.h>

namespace server {

namespace {

/// The receiver's claimed gifts that a claim hands over again: all that the latest claim took, however many, and the
/// latest of those before it.
constexpr std::string_view LATEST_CLAIMED =
    "SELECT id FROM gifts WHERE receiver_id = ?1 AND claim_tick = "
    "(SELECT MAX(claim_tick) FROM gifts WHERE receiver_id = ?1) "
    "UNION SELECT id FROM (SELECT id FROM gifts WHERE receiver_id = ?1 AND claim_tick IS NOT NULL "
    "ORDER BY claim_tick DESC, id DESC LIMIT ?2) latest";

/// The oldest unclaimed gifts, as many as one claim takes.
constexpr std::string_view NEXT_CLAIMED =
    "SELECT id FROM gifts WHERE receiver_id = ?1 AND NOT claimed ORDER BY id LIMIT ?3";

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
    using namespace Backend::Limits;
    // The earlier ones are chosen first, so that a claim of many new gifts still hands over the latest earlier ones.
    static const std::string SQL = fmt::format("SELECT g.id, p.user_id, p.nickname, g.asked_at "
                                               "FROM gifts g JOIN players p ON p.id = g.giver_id "
                                               "WHERE g.receiver_id = ?1 AND (g.id IN ({}) OR g.id IN ({})) "
                                               "ORDER BY g.id",
                                               NEXT_CLAIMED, LATEST_CLAIMED);
    // The rest wait for the next claim, so that no claim hands over again more than the game remembers.
    static const std::string CLAIM =
        fmt::format("UPDATE gifts SET claimed = TRUE, claim_tick = ?2 WHERE id IN ({})", NEXT_CLAIMED);
    auto gifts = db.All<Gift>(SQL, playerId, LIVES_HANDED_OVER_AGAIN, LIVES_PER_CLAIM);
    if (HasUnclaimedGifts(playerId)) {
        db.Run(CLAIM, playerId, db.NextTick(), LIVES_PER_CLAIM);
    }
    return gifts;
}

} // namespace server
