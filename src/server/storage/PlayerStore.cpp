#include "server/storage/PlayerStore.h"

#include "online/packets/Json.h"
#include "online/packets/Unicode.h"

#include <fmt/format.h>

namespace server {
namespace {

constexpr std::string_view TOP_ORDER = "r.level DESC, r.crowns DESC, r.tick";

/// The schema draws a new tick for a player who reaches another level, and changes the totals only then.
std::string SetSyncValuesOf(std::string_view key, std::string_view level)
{
    // SQLite knows the changed table by its own name only. It answers the row as it was before the triggers ran.
    std::string columns{Player::COLUMNS};
    for (std::size_t at = 0; (at = columns.find("p.", at)) != std::string::npos;) {
        columns.replace(at, 2, "players.");
    }
    return fmt::format("UPDATE players SET sync_values = ?, seen_at = ?{} WHERE {} = ? RETURNING {}", level, key,
                       columns);
}

/// The player's place among those of the census's country, whose empty one is the world. Those on higher levels are
/// counted by the census, by the bands of 32 levels above the player's band and by the level within it, so that a rank
/// sums a few dozen rows at any level; those level with the player one by one.
std::string RankIn(std::string_view country, std::string_view sameCountry)
{
    return fmt::format(
        "1 + (SELECT coalesce(sum(b.players), 0) FROM level_band_census b WHERE b.country = {0} "
        "AND b.band > p.level / 32) "
        "+ (SELECT coalesce(sum(c.players), 0) FROM level_census c WHERE c.country = {0} AND c.level > p.level "
        "AND c.level < (p.level / 32 + 1) * 32) "
        "+ (SELECT count(*) FROM players o WHERE {1}o.level = p.level AND o.crowns >= p.crowns "
        "AND (o.crowns > p.crowns OR o.tick < p.tick))",
        country, sameCountry);
}

} // namespace

Id PlayerStore::Create(const Backend::DataStructures::BackendUser& user, Time now)
{
    return db.Insert("INSERT INTO players (user_id, device_digest, nickname, country, level, tick, seen_at, "
                     "device_model, device_language, client_version, installed_on) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING id",
                     user.userID.Str(), Digest::Of(user.deviceID.Str()), user.nickname.Str(), user.country.Str(),
                     user.currentLevel, db.NextTick(), now, user.deviceModel.Str(), user.deviceLanguage.Str(),
                     user.clientVersion.Str(), user.installationDate.Str());
}

Player PlayerStore::Get(Id id)
{
    static const auto SQL = SelectPlayer("FROM players p WHERE id = ?");
    return db.First<Player>(SQL, id).value();
}

std::optional<Player> PlayerStore::FindByUserId(std::string_view userId)
{
    // Such a text, which only a path can bring, names nobody: every stored id is well-formed. PostgreSQL would refuse
    // to compare it at all.
    if (!Backend::Unicode::IsStorable(userId)) {
        return std::nullopt;
    }
    static const auto SQL = SelectPlayer("FROM players p WHERE user_id = lower(?)");
    return db.First<Player>(SQL, userId);
}

std::optional<RankedPlayer> PlayerStore::FindRankedByUserId(std::string_view userId)
{
    if (!Backend::Unicode::IsStorable(userId)) {
        return std::nullopt;
    }
    static const auto SQL =
        SelectPlayer(fmt::format(", {}, {} FROM players p WHERE p.user_id = lower(?)", RankIn("''", ""),
                                 RankIn("p.country", "o.country = p.country AND ")));
    return db.First<RankedPlayer>(SQL, userId);
}

std::optional<Player> PlayerStore::FindByToken(const Digest& token)
{
    static const auto SQL = SelectPlayer("FROM players p WHERE token_digest = ?");
    return db.First<Player>(SQL, token);
}

std::optional<Player> PlayerStore::FindByTokenToChange(const Digest& token)
{
    // SQLite's writes take turns, so it has no row locks, nor the words for them.
    static const auto SQL = SelectPlayer("FROM players p WHERE token_digest = ?");
    static const auto LOCKING = SQL + " FOR NO KEY UPDATE";
    return db.First<Player>(db.Kind() == Engine::Postgresql ? LOCKING : SQL, token);
}

void PlayerStore::Lock(Id id)
{
    if (db.Kind() == Engine::Postgresql) {
        db.Run("SELECT 1 FROM players WHERE id = ? FOR NO KEY UPDATE", id);
    }
}

std::optional<Player> PlayerStore::FindByDevice(const Digest& device)
{
    static const auto SQL = SelectPlayer("FROM players p WHERE device_digest = ?");
    return db.First<Player>(SQL, device);
}

void PlayerStore::SetToken(Id id, const Digest& token)
{
    db.Run("UPDATE players SET token_digest = ? WHERE id = ?", token, id);
}

void PlayerStore::SetNickname(Id id, std::string_view nickname)
{
    db.Run("UPDATE players SET nickname = ? WHERE id = ?", nickname, id);
}

void PlayerStore::SetCountry(Id id, std::string_view country)
{
    db.Run("UPDATE players SET country = ? WHERE id = ?", country, id);
}

void PlayerStore::MarkSeen(Id id, Time now)
{
    db.Run("UPDATE players SET seen_at = ?1 WHERE id = ?2 AND seen_at < ?1", now, id);
}

void PlayerStore::AddStars(Id id, int stars)
{
    db.Run("UPDATE players SET stars = stars + ? WHERE id = ?", stars, id);
}

void PlayerStore::AddCrowns(Id id, int crowns)
{
    if (crowns > 0) {
        db.Run("UPDATE players SET crowns = crowns + ?, tick = ? WHERE id = ?", crowns, db.NextTick(), id);
    }
}

std::optional<PlayerStore::SyncValues> PlayerStore::SyncValuesOf(Id id)
{
    return Backend::FromJson<SyncValues>(
        db.First<std::string>("SELECT sync_values FROM players WHERE id = ?", id).value());
}

std::optional<Player> PlayerStore::SetSyncValues(const Digest& token, const SyncValues& values, Time now)
{
    if (db.Kind() == Engine::Sqlite) {
        // SQLite rewrites the level's index entries whenever an UPDATE names the level, changed or not.
        static const auto SQL = SetSyncValuesOf("token_digest", "");
        auto caller = db.First<Player>(SQL, Backend::ToJson(values), now, token);
        if (caller && caller->level != values.playerLevel) {
            db.Run("UPDATE players SET level = ? WHERE id = ?", values.playerLevel, caller->id);
        }
        return caller;
    }
    static const auto SQL = SetSyncValuesOf("token_digest", ", level = ?");
    return db.First<Player>(SQL, Backend::ToJson(values), now, values.playerLevel, token);
}

void PlayerStore::SetSyncValues(Id id, const SyncValues& values, Time now)
{
    static const auto SQL = SetSyncValuesOf("id", ", level = ?");
    db.Run(SQL, Backend::ToJson(values), now, values.playerLevel, id);
}

void PlayerStore::SetSyncKey(Id id, SyncPurpose purpose, const Digest& key, Id sourceId, Time expiry)
{
    db.Run("INSERT INTO sync_keys VALUES (?, ?, ?, ?, ?) ON CONFLICT (player_id, purpose) DO UPDATE "
           "SET key_digest = excluded.key_digest, source_id = excluded.source_id, expires_at = excluded.expires_at",
           id, purpose, key, sourceId, expiry);
}

std::optional<Id> PlayerStore::RedeemSyncKey(Id id, SyncPurpose purpose, const Digest& key, Time now)
{
    return db.First<Id>("DELETE FROM sync_keys WHERE player_id = ? AND purpose = ? AND key_digest = ? "
                        "AND expires_at > ? RETURNING source_id",
                        id, purpose, key, now);
}

// The count is part of the statement's text. Given as a parameter, it leaves PostgreSQL's plan for any count expecting
// a tenth of all players, so that it plans each call anew for the count given.
ForCaller<std::vector<Player>> PlayerStore::WorldTop(const Digest& token)
{
    static const auto SQL = WithCaller(
        SelectPlayer(fmt::format("FROM players p ORDER BY level DESC, crowns DESC, tick LIMIT {}", TOP_PLAYERS)),
        TOP_ORDER, CallerRows::Many);
    return AllWithCaller<Player>(db, SQL, token);
}

ForCaller<std::vector<Player>> PlayerStore::CountryTop(const Digest& token)
{
    static const auto SQL =
        WithCaller(SelectPlayer(fmt::format("FROM players p WHERE country = (SELECT country FROM caller) "
                                            "ORDER BY level DESC, crowns DESC, tick LIMIT {}",
                                            TOP_PLAYERS)),
                   TOP_ORDER, CallerRows::Many);
    return AllWithCaller<Player>(db, SQL, token);
}

} // namespace server
