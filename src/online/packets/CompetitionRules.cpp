/*
 * Works out prizes and friendly fun progress in integer arithmetic, without shared state.
 */
#include "online/packets/CompetitionRules.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace Backend {

std::optional<PendingRewardType> PrizeForPosition(int position)
{
    using enum PendingRewardType;
    static constexpr std::array PRIZES{COINS_1000, COINS_500, COINS_250, BOWLING_BALL_5, BOOMERANG_5,
                                       SHUFFLE_5,  WAND_5,    WAND_5,    WAND_5,         WAND_5};
    // Compares by value; a plain comparison would mix signed and unsigned.
    if (position < 1 || std::cmp_greater(position, PRIZES.size())) {
        return std::nullopt;
    }
    return PRIZES[position - 1];
}

int FriendlyFunPoints(int score)
{
    // A point for each thousand, rounded to tens with halves going to the even ten.
    const int thousands = std::max(score, 0) / 1000;
    const int tens = thousands / 10;
    const int rest = thousands % 10;
    // A score of 15000 gives tens 1 and rest 5, so 20 points; 25000 gives tens 2, also 20.
    const bool roundsUp = rest > 5 || (rest == 5 && tens % 2 == 1);
    return (roundsUp ? tens + 1 : tens) * 10;
}

int FriendlyFunGiftsReached(int scoreAchieved, int scoreRequired)
{
    static constexpr std::array<std::int64_t, 3> THOUSANDTHS_TO_EXCEED{333, 666, 990};
    return static_cast<int>(std::ranges::count_if(THOUSANDTHS_TO_EXCEED, [&](std::int64_t thousandths) {
        // Strictly more is needed: with 1000 required, 333 reaches no gift and 334 the first. The
        // 64-bit products cannot overflow.
        return std::int64_t{scoreAchieved} * 1000 > thousandths * scoreRequired;
    }));
}

} // namespace Backend
