#pragma once

#include "dev/levels/DesignBook.h"

/// A board's playable cells, each marked with its zone: '.' for blocks, 'A' to 'C', or 'Q' in a square of four.
using Layout = Grid<char>;

inline constexpr char BLOCKS_ZONE = '.';
inline constexpr char SQUARES_ZONE = 'Q';

/// Nothing when too much of the pattern misses the shape.
std::optional<Layout> LayOver(const Sketch& shape, const Pattern& pattern);
/// The highest and the lowest playable row of a column; 0 when it has none.
int TopOf(const Layout& layout, int x);
int FloorOf(const Layout& layout, int x);
