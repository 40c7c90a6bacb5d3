/*
 * Links a tile to its neighbours and tracks what stands on it. The occupant and the cage have
 * separate slots: AddBoardObject fills only the first, while RemoveBoardObject clears whichever
 * holds the object. The searches along the sides go through GetPlayableNeighbourAt, so they pass
 * over the grid's edge and unplayable tiles alike.
 */
#include "board/grid/BoardTile.h"

#include "board/objects/BoardObject_Block.h"
#include "board/objects/ComboBoardObject.h"

#include <fmt/format.h>

#include <stdexcept>

// The link goes one way, so the neighbour needs a call of its own to see this tile.
void BoardTile::AddNeighbour(Direction direction, BoardTile& neighbour)
{
    neighbours[static_cast<int>(direction)] = &neighbour;
    allNeighbours.push_back(&neighbour);
}

BoardTile* BoardTile::GetPlayableNeighbourAt(Direction direction) const
{
    BoardTile* neighbour = GetNeighbourAt(direction);
    return neighbour && neighbour->isPlayableTile ? neighbour : nullptr;
}

// Collects the sides that pass before it draws, so each of them has its own place in the draw. If
// none passes, nothing is drawn and the random sequence of the rules stays where it was.
BoardTile* BoardTile::GetRandomNeighbour(Test test) const
{
    std::array<BoardTile*, SIDES.size()> candidates{};
    int count = 0;
    for (const Direction side : SIDES) {
        if (BoardTile* neighbour = GetPlayableNeighbourAt(side); neighbour && test(*neighbour)) {
            candidates[count++] = neighbour;
        }
    }
    return count == 0 ? nullptr : candidates[Random::Rules().Range(0, count)];
}

bool BoardTile::HasBlockNeighbour() const
{
    return std::ranges::any_of(SIDES, [this](Direction side) {
        const BoardTile* neighbour = GetPlayableNeighbourAt(side);
        return neighbour && neighbour->GetBlock();
    });
}

bool BoardTile::HasSameColorBlockNeighbour() const
{
    const BoardObject_Block* block = GetBlock();
    return block && std::ranges::any_of(SIDES, [this, block](Direction side) {
               const BoardTile* neighbour = GetPlayableNeighbourAt(side);
               return neighbour && neighbour->HasBlockWithColor(block->GetBlockColor());
           });
}

void BoardTile::AddBoardObject(BoardObject& object)
{
    if (boardObject) {
        throw std::logic_error(
            fmt::format("Tile {}, {} already holds {}", xIndex, yIndex, NameOf(boardObject->Type())));
    }
    // Tile and object must point at each other. The second call also sets the object's depth from
    // this row.
    boardObject = object;
    object.SetCurrentTile(*this);
}

// An object remembers its tile after leaving it, so a late call can come when another one stands
// here. Comparing addresses keeps the newcomer in place.
void BoardTile::RemoveBoardObject(const BoardObject& object)
{
    if (boardObject.Get() == &object) {
        boardObject = nullptr;
    }
    if (orangeCage.Get() == &object) {
        orangeCage = nullptr;
    }
}

BoardObject_Block* BoardTile::GetBlock() const
{
    return GetObject<BoardObject_Block>();
}

ComboBoardObject* BoardTile::GetComboObject() const
{
    BoardObject* occupant = GetBoardObject();
    return occupant && occupant->IsComboObject() ? static_cast<ComboBoardObject*>(occupant) : nullptr;
}

bool BoardTile::HasBlockWithColor(BlockColor color) const
{
    const BoardObject_Block* block = GetBlock();
    return block && block->GetBlockColor() == color;
}

void BoardTile::HitOrangeCage(double delay) const
{
    // The cage takes a PLAYER hit whatever struck the occupant.
    if (orangeCage) {
        orangeCage->ScheduleHit(delay, HitType::PLAYER);
    }
}
