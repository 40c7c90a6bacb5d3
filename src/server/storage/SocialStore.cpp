#include "server/storage/SocialStore.h"

namespace server {

SocialLink SocialStore::LinkOf(Id playerId)
{
    // The player must exist, as value() throws when no row is found.
    return db.First<SocialLink>("SELECT social_id, social_name, social_synced FROM players WHERE id = ?", playerId)
        .value();
}

void SocialStore::LogIn(Id playerId, const SocialLink& link)
{
    db.Run("UPDATE players SET social_id = ?, social_name = ?, social_synced = ?, social_active = TRUE WHERE id = ?",
           link.identity.id, link.identity.name, link.synced, playerId);
}

void SocialStore::LogOut(Id playerId)
{
    db.Run("UPDATE players SET social_active = FALSE WHERE id = ?", playerId);
}

void SocialStore::MarkSynced(Id playerId)
{
    db.Run("UPDATE players SET social_synced = TRUE WHERE id = ?", playerId);
}

std::optional<Player> SocialStore::FurthestOtherAccount(std::string_view identityId, Id playerId)
{
    // social_active is not asked for, so an account that has logged out still counts. Equal levels
    // go to the one seen last.
    static const auto SQL = SelectPlayer("FROM players p WHERE social_id = ? AND id <> ? AND sync_values IS NOT NULL "
                                         "ORDER BY level DESC, seen_at DESC LIMIT 1");
    return db.First<Player>(SQL, identityId, playerId);
}

std::vector<LinkedPlayer> SocialStore::FurthestLoggedInAccounts(const std::vector<Identity>& identities)
{
    // A fixed number of places keeps the statement's text fixed; the spare ones repeat an id, which changes nothing.
    constexpr std::size_t BATCH = 100;
    static const std::string SQL = [] {
        std::string places = "?";
        for (std::size_t place = 1; place < BATCH; ++place) {
            places += ", ?";
        }
        // The rows are numbered anew for each identity, and number 1 is its furthest account. The
        // social_id selected after the player's own columns fills identityId.
        return SelectPlayer(", p.social_id FROM (SELECT *, row_number() OVER "
                            "(PARTITION BY social_id ORDER BY level DESC, seen_at DESC) AS furthest "
                            "FROM players WHERE social_active AND social_id IN (" +
                            places + ")) p WHERE furthest = 1");
    }();
    std::vector<LinkedPlayer> found;
    for (std::size_t first = 0; first < identities.size(); first += BATCH) {
        std::array<std::string_view, BATCH> ids;
        for (std::size_t place = 0; place < BATCH; ++place) {
            // With 250 identities, the third round takes 200 to 249 and then repeats 249 in the
            // other 50 places. An empty list never enters the outer loop, so size() - 1 cannot
            // wrap around.
            ids[place] = identities[std::min(first + place, identities.size() - 1)].id;
        }
        std::ranges::move(std::apply([&](const auto&... id) { return db.All<LinkedPlayer>(SQL, id...); }, ids),
                          std::back_inserter(found));
    }
    return found;
}

Identity SocialStore::OpenStandInAccount(const Identity& fresh, std::string_view foldedName)
{
    db.Run("INSERT INTO stand_in_accounts (id, name, folded_name) VALUES (?, ?, ?) ON CONFLICT DO NOTHING", fresh.id,
           fresh.name, foldedName);
    // Reads back by folded name, since the insert may have done nothing: the id and name answered
    // can be those of an earlier account instead of the fresh ones.
    return db.First<Identity>("SELECT id, name FROM stand_in_accounts WHERE folded_name = ?", foldedName).value();
}

void SocialStore::AddStandInToken(std::string_view accountId, const Digest& token)
{
    // No columns are named, so the values must keep the table's order, with the token's digest
    // first.
    db.Run("INSERT INTO stand_in_tokens VALUES (?, ?)", token, accountId);
}

std::optional<Identity> SocialStore::FindStandInAccount(const Digest& token)
{
    return db.First<Identity>(
        "SELECT id, name FROM stand_in_tokens JOIN stand_in_accounts ON id = account_id WHERE token_digest = ?", token);
}

std::vector<Identity> SocialStore::NewestStandInAccounts(int count)
{
    return db.All<Identity>("SELECT id, name FROM stand_in_accounts ORDER BY rowid DESC LIMIT ?", count);
}

} // namespace server
