/*
 * Ties the name "MenuPrefabs/MedalIconMove" to the MedalIconMove type in Templates.
 */
#include "events/EventsTemplates.h"

#include "engine/scene/Scenes.h"
#include "events/medals/MedalIconMove.h"

void RegisterEventsTemplates()
{
    Templates::Register<MedalIconMove>("MenuPrefabs/MedalIconMove");
}
