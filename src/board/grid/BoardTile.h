#pragma once

#include "board/grid/Direction.h"
#include "board/objects/BoardObject.h"

#include <array>

class BoardObject_Block;
class ComboBoardObject;

/// One cell of the grid. It lasts as long as its board.
class BoardTile {
public:
    using Test = bool (*)(const BoardTile&);

    /// The order in which searches visit the sides of a tile.
    static constexpr std::array SIDES = {Direction::LEFT, Direction::RIGHT, Direction::UP, Direction::DOWN};

    /// Of its centre, in the world.
    Vec2 position;
    /// From 0 at the left.
    int xIndex = 0;
    /// From 0 at the top.
    int yIndex = 0;
    bool isPlayableTile = false;
    /// The nearest playable tile further down its column, across any gap.
    BoardTile* playableNeighbourBelow = nullptr;
    /// The ground or border piece that was drawn here last.
    Ref<SpriteRenderer> groundSR;
    ObjectType groundObjectType = ObjectType::BG_EMPTY;
    /// It received a booster at the start of this attempt, so the timed powers leave it alone.
    bool selectedByBooster = false;
    /// It lies over the tile and is not the occupant.
    Ref<BoardObject> orangeCage;

    /// Columns are addressed from 1.
    int ColumnID() const { return xIndex + 1; }

    void AddNeighbour(Direction direction, BoardTile& neighbour);
    /// Null where the grid ends.
    BoardTile* GetNeighbourAt(Direction direction) const { return neighbours[static_cast<int>(direction)]; }
    BoardTile* GetPlayableNeighbourAt(Direction direction) const;
    /// In the order in which they were linked.
    const std::vector<BoardTile*>& AllNeighbours() const { return allNeighbours; }
    /// One of the playable tiles at its sides that pass the test, at random; null if none does.
    BoardTile* GetRandomNeighbour(Test test) const;
    bool HasBlockNeighbour() const;
    bool HasSameColorBlockNeighbour() const;

    /// Throws if the tile is taken.
    void AddBoardObject(BoardObject& object);
    /// Does nothing unless that very object is the occupant.
    void RemoveBoardObject(const BoardObject& object);
    BoardObject* GetBoardObject() const { return boardObject.Get(); }
    /// The occupant, if it is of exactly that class.
    template <class T>
    T* GetObject() const
    {
        BoardObject* occupant = GetBoardObject();
        return occupant ? occupant->As<T>() : nullptr;
    }
    BoardObject_Block* GetBlock() const;
    ComboBoardObject* GetComboObject() const;
    bool HasBlockWithColor(BlockColor color) const;

    /// Schedules the hit that breaks the cage here, if there is one.
    void HitOrangeCage(double delay) const;

    static bool IsEmpty(const BoardTile& tile) { return !tile.GetBoardObject(); }
    static bool IsOccupied(const BoardTile& tile) { return tile.GetBoardObject(); }
    static bool HoldsBlock(const BoardTile& tile) { return tile.GetBlock(); }
    static bool HoldsCombo(const BoardTile& tile) { return tile.GetComboObject(); }

private:
    Ref<BoardObject> boardObject;
    std::array<BoardTile*, 8> neighbours{};
    std::vector<BoardTile*> allNeighbours;
};
