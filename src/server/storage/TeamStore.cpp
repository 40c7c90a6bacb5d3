/*
 * Turns team operations into SQL on the teams table and on the players' team_id and joined_tick,
 * which together record membership. Reads of whole records build their text once, in a function's
 * static, and fill the record through its Columns, so a query's columns must follow the order
 * given there.
 */
#include "server/storage/TeamStore.h"

#include "online/packets/Limits.h"
#include "online/packets/Unicode.h"

#include <limits>
#include <random>

namespace server {
namespace {

// The list follows TeamRecord::Columns, and the t. columns in OwnFactsOf have to change along with
// it.
std::string SelectTeams(std::string_view rest)
{
    return std::string{"SELECT id, name, description, badge, required_level, leader_id, members, score, helps "
                       "FROM teams "}
        .append(rest);
}

} // namespace

Id TeamStore::Create(const TeamRecord& team)
{
    // Search looks through search_name, so both lower the case with the same function.
    return db.Insert("INSERT INTO teams (name, search_name, description, badge, required_level, leader_id) "
                     "VALUES (?, ?, ?, ?, ?, ?) RETURNING id",
                     team.name, Backend::Unicode::ToLower(team.name), team.description, team.badge, team.requiredLevel,
                     team.leaderId);
}

void TeamStore::Delete(Id id)
{
    db.Run("DELETE FROM teams WHERE id = ?", id);
}

std::optional<TeamRecord> TeamStore::Find(Id id)
{
    static const auto SQL = SelectTeams("WHERE id = ?");
    return db.First<TeamRecord>(SQL, id);
}

// The conditions on the entry stand in the join rather than in WHERE, so that a player without one
// still yields a row.
std::optional<OwnFacts> TeamStore::OwnFactsOf(const Digest& token)
{
    struct Row {
        Player player;
        Entry entry;
        TeamRecord team;

        auto Columns() { return std::tie(player, entry, team); }
    };
    // The entry and the team may be missing, and then read as 0 and empty.
    static const auto SQL = SelectPlayer(
        ", r.id, r.competition, r.starts_at, r.ends_at, r.target, r.levels, r.settled, e.group_id, e.score, e.tick, "
        "t.id, t.name, t.description, t.badge, t.required_level, t.leader_id, t.members, t.score, t.helps "
        "FROM players p LEFT JOIN entries e ON e.player_id = p.id AND e.competition = 3 "
        "AND e.round_id = (SELECT max(round_id) FROM entries WHERE player_id = p.id AND competition = 3) "
        "LEFT JOIN rounds r ON r.id = e.round_id LEFT JOIN teams t ON t.id = p.team_id WHERE p.token_digest = ?");
    const auto row = db.First<Row>(SQL, token);
    if (!row) {
        return std::nullopt;
    }
    // An id of 0 means that the join found nothing.
    return OwnFacts{.player = row->player,
                    .latestTrialEntry = row->entry.round.id ? std::optional{row->entry} : std::nullopt,
                    .team = row->team.id ? std::optional{row->team} : std::nullopt};
}

void TeamStore::Lock(Id id)
{
    // SQLite's writes take turns.
    if (db.Kind() == Engine::Postgresql) {
        // This mode holds off other updates of the row but lets through the key-share locks that
        // foreign-key checks take. Outside a transaction it would end with the statement.
        db.Run("SELECT 1 FROM teams WHERE id = ? FOR NO KEY UPDATE", id);
    }
}

void TeamStore::AddMember(Id id, Id playerId)
{
    db.Run("UPDATE players SET team_id = ?, joined_tick = ? WHERE id = ?", id, db.NextTick(), playerId);
}

void TeamStore::RemoveMember(Id playerId)
{
    db.Run("UPDATE players SET team_id = NULL WHERE id = ?", playerId);
}

std::vector<Player> TeamStore::Members(Id id)
{
    static const auto SQL = SelectPlayer("FROM players p WHERE team_id = ? ORDER BY level DESC, crowns DESC, tick");
    return db.All<Player>(SQL, id);
}

std::vector<TeamMember> TeamStore::MembersSeenBy(Id id, Id viewerId)
{
    // The numbers let the viewer's ?2 stand before ?1 in the text while the arguments keep their
    // order. Comparing asked_at leaves out gifts for earlier requests.
    static const auto SQL =
        SelectPlayer(", t.leader_id, EXISTS (SELECT 1 FROM gifts g "
                     "WHERE g.receiver_id = p.id AND g.asked_at = p.help_asked_at AND g.giver_id = ?2) "
                     "FROM players p JOIN teams t ON t.id = p.team_id WHERE p.team_id = ?1 "
                     "ORDER BY p.level DESC, p.crowns DESC, p.tick");
    return db.All<TeamMember>(SQL, id, viewerId);
}

std::optional<Id> TeamStore::LongestServingMember(Id id)
{
    return db.First<Id>("SELECT id FROM players WHERE team_id = ? ORDER BY joined_tick LIMIT 1", id);
}

void TeamStore::SetLeader(Id id, Id playerId)
{
    db.Run("UPDATE teams SET leader_id = ? WHERE id = ?", playerId, id);
}

ForCaller<std::vector<TeamRecord>> TeamStore::Top(const Digest& token, int count)
{
    // The limit picks teams by the first order, so the second has to name the same keys.
    static const auto SQL =
        WithCaller(SelectTeams("ORDER BY score DESC, id LIMIT ?"), "r.score DESC, r.id", CallerRows::Many);
    return AllWithCaller<TeamRecord>(db, SQL, token, count);
}

std::vector<TeamRecord> TeamStore::Search(std::string_view text, int count)
{
    // Unlike LIKE, instr knows no wildcards.
    static const auto SQL = SelectTeams("WHERE instr(search_name, ?) > 0 ORDER BY score DESC, id LIMIT ?");
    return db.All<TeamRecord>(SQL, Backend::Unicode::ToLower(text), count);
}

// With a highest id of 50, a draw of 120 gives a start of 20: the first half takes ids 21 to 50
// and the second 1 to 20, so no team comes twice. The limit applies to both halves together. In an
// empty table max is null, and coalesce makes the start 0.
std::vector<TeamRecord> TeamStore::SomeOpenTo(int level, int count)
{
    // The place is a random number taken modulo the highest id, so that one query finds it and the teams.
    static const auto SQL =
        "WITH place AS (SELECT coalesce(?1 % max(id), 0) AS start FROM teams) " +
        SelectTeams("WHERE id > (SELECT start FROM place) AND members < ?2 AND required_level <= ?3 UNION ALL ") +
        SelectTeams("WHERE id <= (SELECT start FROM place) AND members < ?2 AND required_level <= ?3 LIMIT ?4");
    thread_local std::mt19937_64 random{std::random_device{}()};
    // A negative draw would leave a remainder of 0 or less, and so no random place.
    const Id draw = std::uniform_int_distribution<Id>{0, std::numeric_limits<Id>::max()}(random);
    return db.All<TeamRecord>(SQL, draw, Backend::Limits::TEAM_SIZE, level, count);
}

} // namespace server
