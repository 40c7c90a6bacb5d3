#pragma once

/// What a storm does to the board.
enum class StormType {
    /// Breaks every block of its colour.
    NORMAL,
    /// Turns them into rockets.
    ROCKETS,
    /// Turns them into barrels.
    SUNBURSTS,
    /// Hits everything.
    BIG,
};
