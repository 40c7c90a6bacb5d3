/*
 * Ties two icon component types to the prefab paths under which Templates finds them.
 */
#include "level/LevelTemplates.h"

#include "engine/scene/Scenes.h"
#include "level/objectives/IconMoves.h"

void RegisterLevelTemplates()
{
    Templates::Register<ObjectiveIconMove>("GamePrefabs/ObjectiveIconMove");
    Templates::Register<BoardIconMove>("GamePrefabs/BoardIconMove");
}
