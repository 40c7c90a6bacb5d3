#pragma once

namespace Backend {

/// The numbers travel and are stored. A newer server may send one that is not named here.
enum class PendingRewardType {
    WAND_5 = 0,
    BOWLING_BALL_5 = 1,
    BOOMERANG_5 = 2,
    SHUFFLE_5 = 3,
    COINS_250 = 4,
    COINS_500 = 5,
    COINS_1000 = 6,
    TEAM_CHEST = 7,
    FRIENDLY_FUN_1 = 8,
    FRIENDLY_FUN_2 = 9,
    FRIENDLY_FUN_3 = 10,
};

} // namespace Backend
