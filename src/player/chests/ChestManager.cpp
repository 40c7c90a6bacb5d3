/*
 * Decides when the two menu chests can be opened, from the progress held in PlayerData, and
 * handles their clicks and claims. Buttons creates and binds the two buttons, so its row has to be
 * in place before Initialize or any other method that draws on them. A click opens the chest or
 * previews it; claiming uses the chest up, redraws its button and passes the rewards to
 * RewardManager.
 */
#include "player/chests/ChestManager.h"

#include "core/audio/AudioManager.h"
#include "core/dialogs/DialogManager.h"
#include "core/util/RegisterInstance.h"
#include "events/competitions/HeavenTrialDialog.h"
#include "events/rewards/OpenChestDialog.h"
#include "level/LevelManager.h"
#include "menu/effects/MenuStarsDialog.h"
#include "online/backend/API.h"
#include "player/PlayerData.h"
#include "player/chests/ChestPreviewDialog.h"
#include "player/rewards/RewardManager.h"

namespace {

constexpr int LEVELS_PER_CHEST = 10;
constexpr int STARS_PER_CHEST = ChestButton_Star::STARS_MAX_COUNT;
constexpr int MAX_STARS_PER_LEVEL = 3;

bool IsLevelChestReady()
{
    return LevelManager::GetCurrentLevelNumber() % LEVELS_PER_CHEST == 0 &&
           !PlayerData::Instance->IsLevelChestClaimedAtCurrentLevel();
}

bool IsStarChestReady()
{
    return PlayerData::Instance->GetStarChestStarsCount() >= STARS_PER_CHEST;
}

void ChangeStars(int change)
{
    // Summed in 64 bits, so a large count cannot overflow before the clamp brings it back to the
    // range of int.
    const std::int64_t stars = std::int64_t{PlayerData::Instance->GetStarChestStarsCount()} + change;
    PlayerData::Instance->SetStarChestStarsCount(
        static_cast<int>(std::clamp<std::int64_t>(stars, 0, std::numeric_limits<int>::max())));
}

void OpenOrPreview(ChestType type, bool ready)
{
    if (ready) {
        DialogManager::Show<OpenChestDialog>(type);
    } else {
        DialogManager::Show<ChestPreviewDialog>(type);
    }
}

template <class Button>
ui::Element ButtonFor(const char* name, Ref<Button>& field)
{
    return kit::Pressable(ui::Stack().Size(Button::WIDTH, Button::HEIGHT).template With<Button>())
        .Name(name)
        .Bind(field);
}

} // namespace

void ChestManager::Build()
{
    RegisterInstance(this, SecondInstance::IS_IGNORED);
}

ui::Element ChestManager::Buttons()
{
    return ui::Row({
                       ButtonFor("LevelChest", levelChestButton).OnClick(this, &ChestManager::LevelChestButtonClicked),
                       ButtonFor("StarChest", starChestButton).OnClick(this, &ChestManager::StarChestButtonClicked),
                   })
        .Gap(36);
}

void ChestManager::Initialize()
{
    ShowLevelChest();
    ShowStarChest();
}

int ChestManager::GetLevelChestNextUnlockLevel() const
{
    const int level = LevelManager::GetCurrentLevelNumber();
    // At level 23 this gives 23 - 3 + 10 = 30. Level 20 gives 20 while its chest waits and 30 once
    // it is claimed.
    return IsLevelChestReady() ? level : level - level % LEVELS_PER_CHEST + LEVELS_PER_CHEST;
}

void ChestManager::AddStars(int starsCount)
{
    // Limits a level's result to 0..3, so a negative count cannot take stars away.
    const int stars = std::clamp(starsCount, 0, MAX_STARS_PER_LEVEL);
    // The dialog counts up to what is stored.
    ChangeStars(stars);
    DialogManager::Show<MenuStarsDialog>(stars);
    Backend::API::SendPlayerSyncValues();
}

void ChestManager::CheckLevelChestCompletion()
{
    levelChestButton->UpdateLevelText(GetLevelChestNextUnlockLevel());
    if (!IsLevelChestReady()) {
        return;
    }
    // The label changes at once, the rest 0.4 s later; readiness is read again then, inside
    // ShowLevelChest.
    Timeline().At(0.4, [this] {
        ShowLevelChest();
        levelChestButton->PlayBlast();
        AudioManager::Instance->Play(FxType::UI_CHEST_WIN);
    });
}

void ChestManager::ChestItemsClaimed(ChestType chestType, const RewardItems& rewards)
{
    if (chestType == ChestType::LEVEL_CHEST) {
        // The chest is used up before the rewards are applied, because ApplyRewards saves the
        // preferences and so stores both together.
        PlayerData::Instance->SetLevelChestClaimedAtCurrentLevel();
        ShowLevelChest();
    } else {
        // Only the price is taken, so surplus stars count towards the next chest: 23 leave 3, and
        // 45 leave 25, enough to open again.
        ChangeStars(-STARS_PER_CHEST);
        ShowStarChest();
        Backend::API::SendPlayerSyncValues();
    }
    RewardManager::ApplyRewards(rewards);
}

void ChestManager::GiftItemsClaimed(const RewardItems& rewards)
{
    RewardManager::ApplyRewards(rewards);
}

void ChestManager::LevelChestButtonClicked()
{
    if (PlayerData::Instance->IsInHeavenTrial()) {
        DialogManager::Show<HeavenTrialDialog>();
    } else {
        // Needs both the look of the button and the stored progress: a click in the delay before
        // the celebration still gives the preview.
        OpenOrPreview(ChestType::LEVEL_CHEST, levelChestButton->Ready() && IsLevelChestReady());
    }
}

void ChestManager::StarChestButtonClicked()
{
    OpenOrPreview(ChestType::STAR_CHEST, starChestButton->Ready() && IsStarChestReady());
}

void ChestManager::ShowLevelChest()
{
    levelChestButton->UpdateLevelText(GetLevelChestNextUnlockLevel());
    levelChestButton->ToggleReady(IsLevelChestReady());
}

void ChestManager::ShowStarChest()
{
    starChestButton->UpdateStarCount(PlayerData::Instance->GetStarChestStarsCount());
    starChestButton->ToggleReady(IsStarChestReady());
}
