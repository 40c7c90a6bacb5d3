#pragma once

#include "online/packets/AccountPackets.h"
#include "server/storage/Player.h"

namespace server {

/// The numbers are stored.
enum class SyncPurpose { Device = 0, Social = 1 };

/// A player with their places in the world's and their country's rankings.
struct RankedPlayer {
    Player player;
    int worldRank = 0;
    int countryRank = 0;

    auto Columns() { return std::tie(player, worldRank, countryRank); }
};

struct PlayerStore {
    using SyncValues = Backend::DataStructures::PlayerSyncValues;

    /// Stores the record's id, name, country, level and device facts; of its device id, only the digest.
    Id Create(const Backend::DataStructures::BackendUser& user, Time now);

    Player Get(Id id);
    std::optional<Player> FindByUserId(std::string_view userId);
    std::optional<Player> FindByToken(const Digest& token);
    /// The same, and keeps the other writers off the player until the transaction ends.
    std::optional<Player> FindByTokenToChange(const Digest& token);
    /// Keeps the other writers off the player until the transaction ends.
    void Lock(Id id);
    std::optional<Player> FindByDevice(const Digest& device);

    void SetToken(Id id, const Digest& token);
    void SetNickname(Id id, std::string_view nickname);
    void SetCountry(Id id, std::string_view country);
    /// Never moves the time back, which requests that cross each other could.
    void MarkSeen(Id id, Time now);
    void AddStars(Id id, int stars);
    void AddCrowns(Id id, int crowns);

    std::optional<SyncValues> SyncValuesOf(Id id);
    /// Also stores the time as the latest request, and moves the player to the values' level. Answers the player as
    /// the change left them, or nothing if nobody holds the token.
    std::optional<Player> SetSyncValues(const Digest& token, const SyncValues& values, Time now);
    void SetSyncValues(Id id, const SyncValues& values, Time now);

    /// Replaces the player's earlier key for this purpose.
    void SetSyncKey(Id id, SyncPurpose purpose, const Digest& key, Id sourceId, Time expiry);
    /// Uses the key up, and answers whose progress it unlocks.
    std::optional<Id> RedeemSyncKey(Id id, SyncPurpose purpose, const Digest& key, Time now);

    /// How many players the top lists show.
    static constexpr int TOP_PLAYERS = 50;

    /// Players rank by level, then by crowns, then by who got there first.
    /// With the caller, whom they find by the token.
    ForCaller<std::vector<Player>> WorldTop(const Digest& token);
    /// Of the caller's country.
    ForCaller<std::vector<Player>> CountryTop(const Digest& token);
    /// Like `FindByUserId`, with the player's ranks read in the same query.
    std::optional<RankedPlayer> FindRankedByUserId(std::string_view userId);

    Connection& db;
};

} // namespace server
