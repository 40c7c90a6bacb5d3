#pragma once

#include "server/storage/Player.h"

namespace server {

/// An account at the identity provider.
struct Identity {
    std::string id;
    std::string name;

    auto Columns() { return std::tie(id, name); }
};

/// It outlasts a logout, so that the progress can still be fetched from another device.
struct SocialLink {
    Identity identity; ///< Empty when the player never logged in.
    bool synced = false;

    auto Columns() { return std::tie(identity, synced); }
};

/// A player found by the identity that they are logged in with.
struct LinkedPlayer {
    Player player;
    std::string identityId;

    auto Columns() { return std::tie(player, identityId); }
};

struct SocialStore {
    SocialLink LinkOf(Id playerId);
    void LogIn(Id playerId, const SocialLink& link);
    void LogOut(Id playerId);
    void MarkSynced(Id playerId);

    /// Of the other accounts with this identity that have sync values, the one that is furthest.
    std::optional<Player> FurthestOtherAccount(std::string_view identityId, Id playerId);
    /// For each identity that has any, the furthest of the accounts that are logged in with it, in no order.
    std::vector<LinkedPlayer> FurthestLoggedInAccounts(const std::vector<Identity>& identities);

    /// Makes the stand-in provider's account with this folded name, unless there is one already.
    Identity OpenStandInAccount(const Identity& fresh, std::string_view foldedName);
    void AddStandInToken(std::string_view accountId, const Digest& token);
    std::optional<Identity> FindStandInAccount(const Digest& token);
    std::vector<Identity> NewestStandInAccounts(int count);

    Connection& db;
};

} // namespace server
