/*
 * Lays a pattern of zones over a board shape and finds the top and floor of its columns. The shape
 * is centred first, then each pattern letter that falls on a playable cell replaces that cell's
 * mark.
 */
#include "dev/levels/Layout.h"

namespace {

constexpr int MIDDLE = Layout::SIDE / 2;
constexpr double LEAST_SHARE_ON_BOARD = 0.75;

/// The row of the board on which the pattern's first row lies, in that column.
int FirstRow(const Layout& board, const Sketch& shape, const Pattern& pattern, int x)
{
    const int top = (Layout::SIDE - shape.Height()) / 2;
    // For a shape 9 rows high and a pattern of 4, top is 1 and spare is 5. Floor then starts at
    // row 6, Middle at 1 + 3 = 4 and Top at 1.
    const int spare = shape.Height() - pattern.sketch.Height();
    switch (pattern.anchor) {
    case Pattern::Anchor::Floor: return top + spare;
    case Pattern::Anchor::Middle: return top + (spare + 1) / 2;
    case Pattern::Anchor::Top: return top;
    // Draped follows each column's own floor: with the floor at row 8, a pattern of 3 rows covers
    // 6 to 8.
    default: return FloorOf(board, x) + 1 - pattern.sketch.Height();
    }
}

} // namespace

std::optional<Layout> LayOver(const Sketch& shape, const Pattern& pattern)
{
    Layout layout = shape.Centred();
    int marks = 0;
    int landed = 0;
    const bool isEven = shape.Width() % 2 == 0;
    for (int x = Layout::FIRST; x <= Layout::LAST - (isEven ? 1 : 0); ++x) {
        // Pattern rows need nine letters, or at() throws. An even board has no middle column, so
        // the pattern's is left out: x = 4 reads letter 3 and x = 5 reads letter 5.
        const std::size_t column = x - Layout::FIRST + (isEven && x >= MIDDLE ? 1 : 0);
        for (int y = FirstRow(layout, shape, pattern, x); const std::string& row : pattern.sketch.rows) {
            if (const char zone = row.at(column); zone != BLOCKS_ZONE) {
                // Marks that miss the board count too, so 20 marks need 15 landed. A pattern
                // without marks passes.
                ++marks;
                if (layout.Get(x, y)) {
                    layout.At(x, y) = zone;
                    ++landed;
                }
            }
            ++y;
        }
    }
    return landed >= marks * LEAST_SHARE_ON_BOARD ? std::optional(layout) : std::nullopt;
}

int TopOf(const Layout& layout, int x)
{
    for (int y = Layout::FIRST; y <= Layout::LAST; ++y) {
        if (layout.Get(x, y)) {
            return y;
        }
    }
    return 0;
}

int FloorOf(const Layout& layout, int x)
{
    int y = Layout::LAST;
    while (y > 0 && !layout.Get(x, y)) {
        --y;
    }
    return y;
}
