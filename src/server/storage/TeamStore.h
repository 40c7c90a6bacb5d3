#pragma once

#include "server/storage/Player.h"
#include "server/storage/RoundStore.h"

namespace server {

struct TeamRecord {
    Id id = 0;
    std::string name;
    std::string description;
    int badge = 0;
    int requiredLevel = 0;
    Id leaderId = 0;
    int members = 0; ///< The database keeps this and the score up to date.
    int score = 0;
    int helps = 0;

    auto Columns() { return std::tie(id, name, description, badge, requiredLevel, leaderId, members, score, helps); }
};

/// A member as a team mate sees them.
struct TeamMember {
    Player player;
    Id leaderId = 0;             ///< Of their team.
    bool helpedByViewer = false; ///< The viewer has answered the member's latest request for lives.

    auto Columns() { return std::tie(player, leaderId, helpedByViewer); }
};

/// What a player's own view and their team's need, read at once.
struct OwnFacts {
    Player player;
    std::optional<Entry> latestTrialEntry; ///< As `RoundStore::LatestEntry` finds it.
    std::optional<TeamRecord> team;
};

struct TeamStore {
    /// The team starts without members.
    Id Create(const TeamRecord& team);
    /// Its chat goes with it.
    void Delete(Id id);
    std::optional<TeamRecord> Find(Id id);
    /// The player who holds the token, their latest trial entry and their team, in one query.
    std::optional<OwnFacts> OwnFactsOf(const Digest& token);
    /// Keeps the other writers off the team, its members and its chest until the transaction ends.
    void Lock(Id id);

    void AddMember(Id id, Id playerId);
    void RemoveMember(Id playerId);
    /// In the order of the rankings.
    std::vector<Player> Members(Id id);
    /// The same, with what the viewer needs to know of each, in one query.
    std::vector<TeamMember> MembersSeenBy(Id id, Id viewerId);
    std::optional<Id> LongestServingMember(Id id);
    void SetLeader(Id id, Id playerId);

    /// With the caller, whom it finds by the token.
    ForCaller<std::vector<TeamRecord>> Top(const Digest& token, int count);
    /// The best teams whose names contain the text, taken literally and in any case.
    std::vector<TeamRecord> Search(std::string_view text, int count);
    /// Teams with room that accept the level, from a random place in the table onwards.
    std::vector<TeamRecord> SomeOpenTo(int level, int count);

    Connection& db;
};

} // namespace server
