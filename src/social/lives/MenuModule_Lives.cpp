/*
 * Lists the help rewards held by PlayerData as rows and turns a claimed one into a life. A claim
 * first takes the row out of entries, then changes the stored data at once, while the heart, the
 * fading row and the lives counter catch up by animation. The menu's badge and the "no lives"
 * notice follow the size of entries, so ShowCount has to run after each change to it.
 */
#include "social/lives/MenuModule_Lives.h"

#include "board/effects/InterfaceEffects.h"
#include "core/pools/MenuPool.h"
#include "engine/ui/ScrollView.h"
#include "menu/MenuManager.h"
#include "menu/bars/MenuTopPanel.h"
#include "online/backend/API.h"
#include "player/PlayerData.h"
#include "social/common/SocialParts.h"
#include "social/common/Toast.h"
#include "social/lives/ExtraLifeEntry.h"

namespace {

// Has to agree with the time HeartIconMove takes, or the counter changes before or after the heart
// arrives.
constexpr double HEART_FLIGHT_TIME = 1;

} // namespace

void MenuModule_Lives::LoadEntries()
{
    // The list is emptied before the rows go back to the pool. A row that is still fading is no
    // longer in it, so it is not despawned twice.
    for (const auto& entry : std::exchange(entries, {})) {
        entry->Despawn();
    }
    for (const auto& reward : PlayerData::Instance->GetHelpRewards().rewards) {
        entries.push_back(MenuPool::Instance->Spawn<ExtraLifeEntry>(ExtraLifeEntry::TEMPLATE, content));
        entries.back()->Initialize(reward);
    }
    scroll->FitContent();
    ShowCount();
}

void MenuModule_Lives::OnClaimLifeClicked(ExtraLifeEntry& entry)
{
    // Tested before anything is removed, so with full lives the row stays and can be claimed
    // later.
    if (PlayerData::Instance->GetHealth() >= PlayerData::RENEW_MAX_HEALTH) {
        Toast::Show(Toast::LIVES_FULL);
    } else if (std::erase_if(entries, [&entry](const auto& shown) { return shown.Get() == &entry; }) > 0) {
        ShowCount();
        AddLife(entry);
    }
}

ui::Element MenuModule_Lives::Layout()
{
    using namespace SocialParts;
    const ui::Element rows = ui::Column().Gap(10).Padding({0, 0, 0, PAGE_FOOT}).Bind(content);
    const ui::Element noLives =
        Notice("pictures/mascot_sleeping", "You have no extra lives.\nAsk your team mates for some!");
    const ui::Element unlocked = Page({
        Banner("pictures/banner_lives")
            .Margin({0, 0, 0, 60})
            .Add(kit::Ribbon("Free Lives", Tone::Red).Scale(0.75f).Pin(ui::Anchor::Bottom, {0, -10})),
        ui::Stack({ui::Scroll(rows).Bind(scroll), noLives.Name("NoLives").Bind(noLivesWrapper)}).Fill(),
    });
    // Hidden changes the element it is called on, so its result can be dropped. Both versions are
    // built, and the level requirement decides which one is seen.
    const ui::Element locked =
        Locked("pictures/header_lives", "Free Lives", "Join a team, and your team mates can send you free lives.");
    (PlayerData::MeetsTeamsLevelRequirements() ? locked : unlocked).Hidden();
    return ui::Stack({unlocked, locked}).Name("LivesPage");
}

void MenuModule_Lives::OnFirstFrame()
{
    LoadEntries();
}

// With 3 lives, 4 are stored at once, the text is put back to "3", and a second later it becomes
// "4". The entry must already be out of entries.
void MenuModule_Lives::AddLife(ExtraLifeEntry& entry)
{
    PlayerData& player = *PlayerData::Instance;
    MenuManager& menu = *MenuManager::Instance;
    player.RemoveHelpReward(entry.RewardID());
    player.SetHealth(player.GetHealth() + 1);
    // The counter keeps the old number until the heart has landed.
    menu.livesText->SetText(std::to_string(player.GetHealth() - 1));
    MenuPool::Instance->Spawn<HeartIconMove>(HeartIconMove::TEMPLATE, entry.HeartPosition())
        ->Move(menu.menuTopPanel->heart->Position());

    entry.Animate().Fade(0, 0.5).OnComplete([this, &entry] {
        entry.Despawn();
        scroll->FitContent();
    });
    Timeline().At(HEART_FLIGHT_TIME, [this] {
        SocialParts::Bounce(*this, *MenuManager::Instance->livesButton);
        MenuManager::Instance->livesText->SetText(std::to_string(PlayerData::Instance->GetHealth()));
    });
    // Sent once the reward is gone and the life is added, without waiting for the animations.
    Backend::API::SendPlayerSyncValues();
}

void MenuModule_Lives::ShowCount()
{
    noLivesWrapper->SetActive(entries.empty());
    MenuManager::Instance->extraLivesCountWrapper->SetActive(!entries.empty());
    MenuManager::Instance->extraLivesCount->SetText(std::to_string(entries.size()));
}
