/*
 * Finds the name, picture and coins of a prize in a constant table.
 */
#include "events/rewards/ServerPrize.h"

#include <algorithm>
#include <array>

const ServerPrize& ServerPrize::Of(Backend::PendingRewardType type)
{
    using enum Backend::PendingRewardType;
    static constexpr std::array<ServerPrize, 7> PRIZES{{
        {COINS_1000, "1000 Coins", "icons/coins_5", 1000},
        {COINS_500, "500 Coins", "icons/coins_4", 500},
        {COINS_250, "250 Coins", "icons/coins_3", 250},
        {WAND_5, "5 Magic Wands", "icons/power_wand", 0},
        {BOOMERANG_5, "5 Boomerangs", "icons/power_boomerang", 0},
        {BOWLING_BALL_5, "5 Bowling Balls", "icons/power_bowling_ball", 0},
        {SHUFFLE_5, "5 Switches", "icons/power_shuffle", 0},
    }};
    // COINS_250 finds the third row, for example. An unlisted type gets the last row, so SHUFFLE_5
    // has to stay at the end. The table is static, so the returned reference stays valid.
    const auto prize = std::ranges::find(PRIZES, type, &ServerPrize::type);
    return prize == PRIZES.end() ? PRIZES.back() : *prize;
}
