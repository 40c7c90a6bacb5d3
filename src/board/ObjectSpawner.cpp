/*
 * Takes objects out of the pool, gives them their type and puts them on tiles. The level's block
 * colours, stored by Initialize, feed the random choices of blocks and storms, so it has to run
 * before those are asked for. The random and combo helpers end in SpawnObject, which decides how
 * an object is attached to its tile.
 */
#include "board/ObjectSpawner.h"

#include "board/BoardAssets.h"
#include "board/grid/BoardTile.h"
#include "board/objects/ComboBoardObject.h"
#include "core/pools/GamePool.h"
#include "core/util/RegisterInstance.h"
#include "level/data/LevelData.h"

#include <fmt/format.h>

#include <stdexcept>

void ObjectSpawner::OnCreated()
{
    RegisterInstance(this);
}

void ObjectSpawner::Initialize(const LevelData& levelData)
{
    // Emptied first, so that colours of an earlier level do not remain in the choice.
    availableBlockColors.clear();
    for (const ObjectType type : levelData.availableBlockTypes) {
        availableBlockColors.push_back(GlobalAssets::GetBlockColorByBlockType(type));
    }
}

bool ObjectSpawner::IsBlockColorAvailable(BlockColor color) const
{
    return std::ranges::count(availableBlockColors, color) > 0;
}

BlockColor ObjectSpawner::RandomColor() const
{
    // A level without block colours gets blue, which also spares Pick an empty list.
    return availableBlockColors.empty() ? BlockColor::BLUE : Random::Rules().Pick(availableBlockColors);
}

ObjectType ObjectSpawner::GetRandomStormTypeInThisLevel() const
{
    return GlobalAssets::GetStormObjectTypeByBlockType(GlobalAssets::GetBlockTypeByBlockColor(RandomColor()));
}

// The object comes back with its type but without a tile; placing it is up to the caller.
BoardObject& ObjectSpawner::Take(ObjectKind kind, ObjectType type)
{
    const char* name = TraitsOf(kind).templateName;
    BoardObject* object = GamePool::Instance->Spawn<BoardObject>(name);
    if (!object) {
        throw std::runtime_error(fmt::format("The pool has no {}", name));
    }
    object->Initialize(type);
    return *object;
}

BoardObject& ObjectSpawner::SpawnObject(BoardTile& onTile, ObjectType type)
{
    // The call comes back here with the type of a real colour, so it goes round once.
    if (type == ObjectType::OBJECT_RANDOM_BLOCK) {
        return SpawnRandomBlock(onTile);
    }
    // Tested before the pool is asked, so that a refused type takes no object out of it.
    if (!HasPlacementRule(type)) {
        throw std::runtime_error(fmt::format("{} cannot stand on a tile", NameOf(type)));
    }
    BoardObject& object = Take(*KindOf(type), type);
    // A cage has its own slot, which leaves the tile's occupant alone. Since AddBoardObject is not
    // called for it, its tile is set by hand.
    if (object.Kind() == ObjectKind::ORANGE_CAGE) {
        onTile.orangeCage = object;
        object.SetCurrentTile(onTile);
    } else {
        onTile.AddBoardObject(object);
    }
    object.GetNode().SetPosition(onTile.position);
    return object;
}

BoardObject& ObjectSpawner::SpawnRandomBlock(BoardTile& onTile)
{
    return SpawnObject(onTile, GlobalAssets::GetBlockTypeByBlockColor(RandomColor()));
}

ComboBoardObject& ObjectSpawner::SpawnRandomRocket(BoardTile& onTile)
{
    const bool horizontal = Random::Rules().Value() > 0.5f;
    return static_cast<ComboBoardObject&>(
        SpawnObject(onTile, horizontal ? ObjectType::OBJECT_ROCKET_HORIZONTAL : ObjectType::OBJECT_ROCKET_VERTICAL));
}

ComboBoardObject& ObjectSpawner::SpawnBarrel(BoardTile& onTile)
{
    return static_cast<ComboBoardObject&>(SpawnObject(onTile, ObjectType::OBJECT_BARREL));
}

ComboBoardObject& ObjectSpawner::SpawnStorm(BoardTile& onTile, ObjectType stormType)
{
    // The cast is unchecked: the caller must pass a type whose object is a ComboBoardObject.
    return static_cast<ComboBoardObject&>(SpawnObject(onTile, stormType));
}
