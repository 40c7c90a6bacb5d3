#include "menu/MenuTemplates.h"

#include "engine/scene/Scenes.h"
#include "menu/effects/FloatingCoinsAnimation.h"

void RegisterMenuTemplates()
{
    Templates::Register<FloatingCoinsAnimation>(std::string("MenuPrefabs/") + FloatingCoinsAnimation::TEMPLATE);
}
