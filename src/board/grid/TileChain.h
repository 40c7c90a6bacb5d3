#pragma once

#include <bitset>
#include <vector>

class BoardTile;

/// The grid is this many tiles wide and high. Its outer ring is never playable.
inline constexpr int GRID_SIZE = 11;

/// Finds groups of touching tiles. It remembers what it has visited, so a scan meets each group only once.
class TileChain {
public:
    /// Each of these replaces the chain with the group around `start`, which comes first. The chain is left empty
    /// if `start` holds no such object or has been visited.
    void FindChain(BoardTile& start);
    void FindComboChain(BoardTile& start);
    void FindTVChain(BoardTile& start);

    void ClearVisited() { visited.reset(); }
    bool IsTileVisited(const BoardTile& tile) const;

    const std::vector<BoardTile*>& Tiles() const { return tiles; }
    int Length() const { return static_cast<int>(tiles.size()); }

private:
    template <class Test>
    void Gather(BoardTile& tile, const Test& belongs);

    std::vector<BoardTile*> tiles;
    std::bitset<GRID_SIZE * GRID_SIZE> visited;
};
