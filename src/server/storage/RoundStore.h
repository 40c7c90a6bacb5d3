#pragma once

#include "online/packets/PendingRewardType.h"
#include "online/packets/StatusCode.h"
#include "server/Competition.h"
#include "server/storage/Player.h"

#include <array>
#include <span>

namespace server {

/// A round is stored when its first player enters, and from then on keeps its terms whatever the settings say.
struct Round {
    Id id = 0; ///< 0 while it is only on the schedule.
    Competition competition{};
    Time startsAt;
    Time endsAt;
    int target = 0;
    std::string levels; ///< The trial's stages, separated by commas.
    bool settled = false;

    auto Columns() { return std::tie(id, competition, startsAt, endsAt, target, levels, settled); }
};

struct Group {
    Id id = 0;
    int members = 0;
    int score = 0;

    auto Columns() { return std::tie(id, members, score); }
};

/// A player's part in a round.
struct Entry {
    Round round;
    Id groupId = 0;
    int score = 0;
    Id tick = 0;

    auto Columns() { return std::tie(round, groupId, score, tick); }
};

/// A score to add to an entry, and what its group's score gains.
struct Addition {
    Entry entry;
    int score = 0;
    int groupGain = 0;
};

struct Reward {
    Id id = 0;
    Backend::PendingRewardType type{};

    auto Columns() { return std::tie(id, type); }
};

/// What a player's snapshot tells of the competitions, read at once.
struct Outlook {
    static constexpr std::size_t COMPETITIONS = 4;

    /// By competition: the round that started last, and the player's latest entry.
    std::array<std::optional<Round>, COMPETITIONS> latestStarted;
    std::array<std::optional<Entry>, COMPETITIONS> latestEntries;
    int trialPosition = 0; ///< In the group of the latest trial entry, from 1; ties go to the earlier.
    bool hasUnclaimedGifts = false;
    std::vector<Reward> pendingRewards;
};

/// What a competition's group page shows, read at once. Its rounds come without their levels.
struct GroupPage {
    std::optional<Round> latestStarted;
    std::optional<Entry> latestEntry;
    int position = 0; ///< Of the latest entry, from 1, when its group is the one listed; else 0.
    /// The one listed, or none (id 0): the latest entry's while it counts, else the one that the caller would join.
    Group group;
    std::vector<Standing> standings; ///< Of that group, best first.
};

/// A team member as the chest's page lists them.
struct ChestMember {
    Standing standing;
    Id tick = 0;
    bool added = false; ///< Whether they have an entry in the chest.
};

/// What the team chest's page shows, read at once. Its round comes without its levels.
struct ChestPage {
    std::optional<Round> latestStarted;
    Group chest;                      ///< The team's newest group in that round, or none (id 0).
    std::vector<ChestMember> members; ///< All of the team, in the order of `TeamStore::Members`.
};

struct RoundStore {
    Id Create(const Round& round);
    std::optional<Round> LatestStarted(Competition competition, Time now);
    /// Those that have ended and are not settled.
    std::vector<Round> Due(Time now);
    /// Of those not settled; the end of time when there are none.
    Time EarliestUnsettledEnd();
    /// False when another writer has settled it already, whose lock it waited for.
    bool MarkSettled(Id roundId);
    /// Keeps the other writers from choosing a group in the round until the transaction ends.
    void Lock(Id roundId);

    /// The team is 0 in every competition but the team chest.
    Id CreateGroup(Id roundId, Id teamId);
    std::optional<Group> NewestGroup(Id roundId, Id teamId);
    std::vector<Group> Groups(Id roundId);
    /// Best first; of equal scores, the earlier ranks higher.
    std::vector<Standing> Standings(Id groupId);

    /// Into the round's newest group of the team, or into a new one where that has `groupSize` members already, with a
    /// first score. Answers the group. Those who join the round must take turns.
    Id Join(Id playerId, const Round& round, Id teamId, int groupSize, int score, int groupGain);
    /// The group keeps the score that the player brought it.
    void Withdraw(Id playerId, const Entry& entry);
    std::optional<Entry> LatestEntry(Id playerId, Competition competition);
    /// A group that gains nothing is left alone.
    void AddScore(Id playerId, const Addition& addition);
    /// To as many of the player's entries, in different rounds, as there are competitions, at once. The groups' rows
    /// are taken in the order given, so that writers that keep one order never wait for each other in a circle.
    void AddScores(Id playerId, std::span<const Addition> additions);
    /// In one query, with the caller whom it finds by their token. The latest entry's group is listed when the trial
    /// keeps it (`keepsEntry`), when no stored round runs, or when it is the running one's; otherwise the newest group
    /// of the running round, unless it is full.
    ForCaller<GroupPage> GroupPageOf(const Digest& token, Competition competition, Time now, bool keepsEntry,
                                     int groupSize);
    /// In one query, with the caller whom it finds by their token: of their team, and of the latest started round,
    /// whether it runs or not.
    ForCaller<ChestPage> ChestPageOf(const Digest& token, Time now);

    /// Does nothing when the round has paid this player before.
    void AddReward(Id playerId, Id roundId, Backend::PendingRewardType type);
    /// In one query, which finds the caller by the token too. The rewards that are not claimed come oldest first.
    ForCaller<Outlook> OutlookOf(const Digest& token, Time now);
    /// The outlook's rounds and entries alone, without positions, gifts or rewards.
    Outlook Latest(Id playerId, Time now);
    /// Answers whether the reward is this player's. Its owner may claim it again, since the answer to the first claim
    /// may have been lost; the game grants each reward once.
    /// SUCCESS for the claim that took the reward, whenever it asks again; ALREADY_CLAIMED for any other claim of it,
    /// and INVALID_DATA where the player has no such reward.
    Backend::StatusCode ClaimReward(Id playerId, Id rewardId, std::string_view claimKey);

    Connection& db;
};

} // namespace server
