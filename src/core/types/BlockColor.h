#pragma once

/// Level files go by these names.
enum class BlockColor {
    BLUE,
    GREEN,
    RED,
    YELLOW,
    PURPLE,
};

inline constexpr int BLOCK_COLOR_COUNT = static_cast<int>(BlockColor::PURPLE) + 1;

/// The enumerator's name; empty for a value that is none.
const char* NameOf(BlockColor type);
