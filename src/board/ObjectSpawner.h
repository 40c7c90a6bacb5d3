#pragma once

#include "board/objects/BoardObject.h"

class ComboBoardObject;
struct LevelData;

/// Takes board objects from the pool and puts them on their tiles.
class ObjectSpawner : public Component {
public:
    static constexpr bool DEBUG_TRAILER_MODE = false;
    static inline Ref<ObjectSpawner> Instance;

    void Initialize(const LevelData& levelData);

    const std::vector<BlockColor>& AvailableBlockColors() const { return availableBlockColors; }
    bool IsBlockColorAvailable(BlockColor color) const;
    ObjectType GetRandomStormTypeInThisLevel() const;

    /// Makes it the tile's occupant or, if it is a cage, lays it over the tile. Throws for a type that cannot stand
    /// on a tile.
    BoardObject& SpawnObject(BoardTile& onTile, ObjectType type);
    /// Every colour of the level is equally likely, whatever is on the board.
    BoardObject& SpawnRandomBlock(BoardTile& onTile);
    ComboBoardObject& SpawnRandomRocket(BoardTile& onTile);
    ComboBoardObject& SpawnBarrel(BoardTile& onTile);
    ComboBoardObject& SpawnStorm(BoardTile& onTile, ObjectType stormType);

    /// A rack or a clock, not yet joined to its cells.
    template <class T>
    T& SpawnLargeObject()
    {
        return static_cast<T&>(Take(T::KIND, TraitsOf(T::KIND).firstType));
    }

private:
    void OnCreated() override;

    BoardObject& Take(ObjectKind kind, ObjectType type);
    BlockColor RandomColor() const;

    std::vector<BlockColor> availableBlockColors;
};
