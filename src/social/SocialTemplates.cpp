#include "social/SocialTemplates.h"

#include "engine/scene/Scenes.h"
#include "social/lives/ExtraLifeEntry.h"
#include "social/lives/SingleCoinAnimation.h"

void RegisterSocialTemplates()
{
    const std::string folder = "MenuPrefabs/";
    Templates::Register<ExtraLifeEntry>(folder + ExtraLifeEntry::TEMPLATE);
    Templates::Register<SingleCoinAnimation>(folder + SingleCoinAnimation::TEMPLATE);
}
