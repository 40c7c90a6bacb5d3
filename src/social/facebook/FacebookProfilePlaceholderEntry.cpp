#include "social/facebook/FacebookProfilePlaceholderEntry.h"

#include "core/assets/GlobalAssets.h"
#include "level/LevelManager.h"
#include "online/backend/API.h"
#include "player/PlayerData.h"
#include "social/common/SocialParts.h"

void FacebookProfilePlaceholderEntry::Build()
{
    using namespace SocialParts;
    const ui::Element card = kit::ListRow({
        kit::Avatar(GlobalAssets::defaultFBProfilePicture, 108),
        ui::Column({NameLabel(name).Name("Name"), Subtitle(countryText)}).FillWidth(),
        Flag(flagImage),
        Figure("Level", currentLevel),
    });
    ui::Mount(GetNode(), card.Name("Placeholder").Height(150));
}

void FacebookProfilePlaceholderEntry::OnCreated()
{
    for (Event<>* change :
         {&LevelManager::OnNewLevelUnlocked, &PlayerData::OnNicknameChanged, &PlayerData::OnCountryChanged}) {
        change->Subscribe(this, &FacebookProfilePlaceholderEntry::Refresh);
    }
    // The first login brings a nickname and a country without announcing them.
    Backend::API::OnBackendLogin.Subscribe(this, &FacebookProfilePlaceholderEntry::Refresh);
    Refresh();
}

void FacebookProfilePlaceholderEntry::Refresh()
{
    const std::string nickname = PlayerData::Instance->GetCachedNickname();
    const std::string country = SocialParts::OwnCountry();
    name->SetText(nickname.empty() ? "You" : nickname);
    currentLevel->SetText(std::to_string(LevelManager::GetCurrentLevelNumber()));
    countryText->SetText(country);
    flagImage->sprite = GlobalAssets::LoadCountryFlag(country);
}
