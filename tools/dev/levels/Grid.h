#pragma once

#include <array>

/// A value for each cell of a level's grid.
template <class T>
class Grid {
public:
    static constexpr int SIDE = 11;
    /// The playable cells lie between these, both ways.
    static constexpr int FIRST = 1;
    static constexpr int LAST = SIDE - 2;

    T& At(int x, int y) { return cells.at(x * SIDE + y); }
    /// Off the grid it is the default value.
    T Get(int x, int y) const { return std::min(x, y) >= 0 && std::max(x, y) < SIDE ? cells[x * SIDE + y] : T{}; }

    /// Calls `visit(x, y)` row by row.
    template <class Visit>
    static void ForEach(Visit visit)
    {
        for (int y = 0; y < SIDE; ++y) {
            for (int x = 0; x < SIDE; ++x) {
                visit(x, y);
            }
        }
    }

    auto begin() const { return cells.begin(); }
    auto end() const { return cells.end(); }

private:
    std::array<T, SIDE * SIDE> cells{};
};
