#pragma once

/// The daily challenges. The values are stored.
enum class QuestType {
    DOUBLE_STAR,
    ROCKETS,
    STAR_ROCKET,
    LEVELS,
    BARRELS,
    REMAINING_MOVES,
    ROCKET_BARREL,
    FIRST_TRY,
    BLOCKS,
};
