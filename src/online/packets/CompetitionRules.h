#pragma once

#include "online/packets/PendingRewardType.h"

#include <optional>

// What the game shows and the server pays, so that the two cannot drift apart.
namespace Backend {

/// The prize for a place (from 1) in a star clash or heaven trial group.
std::optional<PendingRewardType> PrizeForPosition(int position);

/// What a won level with this score adds to the friendly fun.
int FriendlyFunPoints(int score);

/// How many of the three gifts a friendly fun group has reached.
int FriendlyFunGiftsReached(int scoreAchieved, int scoreRequired);

} // namespace Backend
