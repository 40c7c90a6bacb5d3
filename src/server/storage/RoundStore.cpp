#include "server/storage/RoundStore.h"

namespace server {
namespace {

std::string SelectRound(std::string_view rest)
{
    return std::string{"SELECT r.id, r.competition, r.starts_at, r.ends_at, r.target, r.levels, r.settled "}.append(
        rest);
}

} // namespace

Id RoundStore::Create(const Round& round)
{
    return db.Insert(
        "INSERT INTO rounds (competition, starts_at, ends_at, target, levels) VALUES (?, ?, ?, ?, ?) RETURNING id",
        round.competition, round.startsAt, round.endsAt, round.target, round.levels);
}

std::optional<Round> RoundStore::LatestStarted(Competition competition, Time now)
{
    static const auto SQL =
        SelectRound("FROM rounds r WHERE competition = ? AND starts_at <= ? ORDER BY starts_at DESC LIMIT 1");
    return db.First<Round>(SQL, competition, now);
}

std::vector<Round> RoundStore::Due(Time now)
{
    static const auto SQL = SelectRound("FROM rounds r WHERE NOT settled AND ends_at <= ? ORDER BY ends_at");
    return db.All<Round>(SQL, now);
}

Time RoundStore::EarliestUnsettledEnd()
{
    return db.First<Time>("SELECT coalesce(min(ends_at), ?) FROM rounds WHERE NOT settled", Time::max()).value();
}

void RoundStore::MarkSettled(Id roundId)
{
    db.Run("UPDATE rounds SET settled = TRUE WHERE id = ?", roundId);
}

void RoundStore::Lock(Id roundId)
{
    // SQLite's writes take turns. The other rows' keys still point at the round, so it is not locked against them.
    if (db.Kind() == Engine::Postgresql) {
        db.Run("SELECT 1 FROM rounds WHERE id = ? FOR NO KEY UPDATE", roundId);
    }
}

Id RoundStore::CreateGroup(Id roundId, Id teamId)
{
    return db.Insert("INSERT INTO round_groups (round_id, team_id) VALUES (?, ?) RETURNING id", roundId, teamId);
}

std::optional<Group> RoundStore::NewestGroup(Id roundId, Id teamId)
{
    return db.First<Group>(
        "SELECT id, members, score FROM round_groups WHERE round_id = ? AND team_id = ? ORDER BY id DESC LIMIT 1",
        roundId, teamId);
}

Group RoundStore::GetGroup(Id groupId)
{
    return db.First<Group>("SELECT id, members, score FROM round_groups WHERE id = ?", groupId).value();
}

std::vector<Group> RoundStore::Groups(Id roundId)
{
    return db.All<Group>("SELECT id, members, score FROM round_groups WHERE round_id = ?", roundId);
}

std::vector<Standing> RoundStore::Standings(Id groupId)
{
    static const auto SQL = SelectPlayer(", e.score FROM entries e JOIN players p ON p.id = e.player_id "
                                         "WHERE e.group_id = ? ORDER BY e.score DESC, e.tick");
    return db.All<Standing>(SQL, groupId);
}

void RoundStore::Enter(Id playerId, const Round& round, Id groupId)
{
    db.Run("INSERT INTO entries (player_id, competition, round_id, group_id, tick) VALUES (?, ?, ?, ?, ?)", playerId,
           round.competition, round.id, groupId, db.NextTick());
    db.Run("UPDATE round_groups SET members = members + 1 WHERE id = ?", groupId);
}

void RoundStore::Withdraw(Id playerId, const Entry& entry)
{
    db.Run("DELETE FROM entries WHERE player_id = ? AND competition = ? AND round_id = ?", playerId,
           entry.round.competition, entry.round.id);
    db.Run("UPDATE round_groups SET members = members - 1 WHERE id = ?", entry.groupId);
}

std::optional<Entry> RoundStore::LatestEntry(Id playerId, Competition competition)
{
    static const auto SQL =
        SelectRound(", e.group_id, e.score, e.tick FROM entries e JOIN rounds r ON r.id = e.round_id "
                    "WHERE e.player_id = ? AND e.competition = ? ORDER BY e.round_id DESC LIMIT 1");
    return db.First<Entry>(SQL, playerId, competition);
}

void RoundStore::AddScore(Id playerId, const Entry& entry, int score)
{
    // Scores travel as 32-bit numbers.
    db.Run("UPDATE entries SET score = min(score + ?, 2147483647), tick = ? "
           "WHERE player_id = ? AND competition = ? AND round_id = ?",
           score, db.NextTick(), playerId, entry.round.competition, entry.round.id);
    db.Run("UPDATE round_groups SET score = min(score + ?, 2147483647) WHERE id = ?", score, entry.groupId);
}

int RoundStore::Position(const Entry& entry)
{
    return 1 + db.Number("SELECT count(*) FROM entries WHERE group_id = ?1 AND score >= ?2 "
                         "AND (score > ?2 OR tick < ?3)",
                         entry.groupId, entry.score, entry.tick);
}

void RoundStore::AddReward(Id playerId, Id roundId, Backend::PendingRewardType type)
{
    db.Run("INSERT INTO rewards (player_id, round_id, type) VALUES (?, ?, ?) ON CONFLICT DO NOTHING", playerId, roundId,
           type);
}

std::vector<Reward> RoundStore::PendingRewards(Id playerId)
{
    return db.All<Reward>("SELECT id, type FROM rewards WHERE player_id = ? AND NOT claimed ORDER BY id", playerId);
}

Backend::StatusCode RoundStore::ClaimReward(Id playerId, Id rewardId, std::string_view claimKey)
{
    using Backend::StatusCode;
    if (db.Run("UPDATE rewards SET claimed = TRUE, claim_key = ? WHERE id = ? AND player_id = ? AND NOT claimed",
               claimKey, rewardId, playerId)) {
        return StatusCode::SUCCESS;
    }
    // Claims from before keys were kept have none, and so match no key.
    const auto taker = db.First<std::string>(
        "SELECT COALESCE(claim_key, '') FROM rewards WHERE id = ? AND player_id = ?", rewardId, playerId);
    return !taker ? StatusCode::INVALID_DATA : *taker == claimKey ? StatusCode::SUCCESS : StatusCode::ALREADY_CLAIMED;
}

} // namespace server
