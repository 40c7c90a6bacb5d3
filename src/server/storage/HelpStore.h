#pragma once

#include "server/storage/Player.h"

namespace server {

struct Gift {
    Id id = 0;
    std::string giverUserId;
    std::string giverNickname;
    Time askedAt;

    auto Columns() { return std::tie(id, giverUserId, giverNickname, askedAt); }
};

/// Requests for lives, and the gifts that answer them.
struct HelpStore {
    void OpenRequest(Id playerId, Time now, Time until);
    void CloseRequest(Id playerId);

    /// Both concern the receiver's latest request.
    bool HasGiven(const Player& giver, const Player& receiver);
    void AddGift(const Player& giver, const Player& receiver);

    /// What the claim of this key took before; or, at its first time, the oldest unclaimed gifts, a claim's worth at
    /// most, now taken by it.
    std::vector<Gift> ClaimGifts(Id playerId, std::string_view claimKey);

    Connection& db;
};

} // namespace server
