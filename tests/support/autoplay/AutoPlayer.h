#pragma once

#include "support/autoplay/BoardModel.h"

enum class Skill {
    /// Makes any move at all.
    Random,
    /// Weighs what each move leaves behind: the work still to do, the combos, and the groups that could become one.
    Skilled,
};

/// Chooses moves from what is on the board. It has no knowledge of the blocks to come, and its own dice.
class AutoPlayer {
public:
    explicit AutoPlayer(Skill skill = Skill::Skilled, std::uint64_t seed = 0) : skill(skill), random(seed) {}

    /// The cell to tap; nothing on a board without a move.
    std::optional<int> Choose(const BoardModel& board, int movesLeft);

private:
    std::optional<int> ChooseAny(const BoardModel& board);
    std::optional<int> ChooseBest(const BoardModel& board, int movesLeft);

    Skill skill;
    Random random;
};
