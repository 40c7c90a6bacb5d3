/*
 * Gathers tiles joined by their sides with a recursive flood fill. The three searches differ only
 * in the test they pass to Gather. Each empties the list of tiles but keeps the visited marks, so
 * a fresh scan has to start with ClearVisited.
 */
#include "board/grid/TileChain.h"

#include "board/grid/BoardTile.h"
#include "board/objects/BoardObject_Block.h"
#include "board/objects/Obstacles.h"

namespace {

// Counts down one column after another: x = 2, y = 3 gives 25.
std::size_t IndexOf(const BoardTile& tile)
{
    return tile.xIndex * GRID_SIZE + tile.yIndex;
}

} // namespace

// A tile that fails the test is not marked, so a later search with another test can still take it.
template <class Test>
void TileChain::Gather(BoardTile& tile, const Test& belongs)
{
    if (IsTileVisited(tile) || !belongs(tile)) {
        return;
    }
    // Marked before its neighbours are tried, or two touching tiles would call each other without
    // end.
    visited.set(IndexOf(tile));
    tiles.push_back(&tile);
    for (const Direction side : BoardTile::SIDES) {
        if (BoardTile* neighbour = tile.GetPlayableNeighbourAt(side)) {
            Gather(*neighbour, belongs);
        }
    }
}

void TileChain::FindChain(BoardTile& start)
{
    tiles.clear();
    if (const BoardObject_Block* block = start.GetBlock()) {
        Gather(start,
               [color = block->GetBlockColor()](const BoardTile& tile) { return tile.HasBlockWithColor(color); });
    }
}

void TileChain::FindComboChain(BoardTile& start)
{
    tiles.clear();
    Gather(start, BoardTile::HoldsCombo);
}

void TileChain::FindTVChain(BoardTile& start)
{
    tiles.clear();
    Gather(start, [](const BoardTile& tile) { return tile.GetObject<BoardObject_TV>() != nullptr; });
}

bool TileChain::IsTileVisited(const BoardTile& tile) const
{
    return visited[IndexOf(tile)];
}
