/*
 * Handles the clicks on the event buttons and the events panel's entries, and pays for watched
 * videos. Most clicks open a dialog, some behind a level check. A video offer takes two steps: the
 * click only asks AdManager for a video of some type, and OnVideoReward later reads that type back
 * from AdManager to choose the payment. The payments record the offer as used in PlayerData before
 * they show anything.
 */
#include "core/app/ApplicationManager.h"
#include "core/audio/AudioManager.h"
#include "core/dialogs/DialogManager.h"
#include "core/screen/TransformUtils.h"
#include "core/util/PlatformUtils.h"
#include "events/MenuEventManager.h"
#include "events/MenuEventsPanel.h"
#include "events/buttons/MenuEventButton.h"
#include "events/competitions/FriendlyFunDialog.h"
#include "events/competitions/StarWarsDialog.h"
#include "events/medals/MedalQuestDialog.h"
#include "events/piggy/PiggyBankDialog.h"
#include "events/rewards/DailyChallengeRewardDialog.h"
#include "events/rewards/OpenBoxDialog.h"
#include "events/rush/LevelRushDialog.h"
#include "events/weekly/WeeklyGiftPreviewDialog.h"
#include "events/wheel/SpinWheelDialog.h"
#include "menu/MenuManager.h"
#include "menu/bars/MenuSidePanel.h"
#include "menu/pager/MenuModule_Play.h"
#include "online/ads/AdManager.h"
#include "online/facebook/FacebookAPI.h"
#include "platform/Host.h"
#include "player/PlayerData.h"
#include "player/notifications/Notifications.h"
#include "player/rewards/RewardManager.h"
#include "social/teams/TeamChestDialog.h"

#include <fmt/format.h>

namespace {

// The caller supplies both the result of the check and the level to name, so the two must belong
// to the same event. With a required level of 20, a locked player gets the text "This event
// unlocks at level 20" in place of the dialog.
template <class Dialog>
void ShowIfUnlocked(bool unlocked, int requiredLevel)
{
    if (unlocked) {
        DialogManager::Show<Dialog>();
    } else {
        ApplicationManager::AnimateTxt(fmt::format("This event unlocks at level {}", requiredLevel),
                                       TransformUtils::PercentToXY(50, 10));
    }
}

/// Developers need not wait for an offer to be ready.
void OfferVideo(RewardedAdType type, bool ready = true)
{
    // Nothing is paid here, and an offer that is not ready is dropped without a message. On
    // Windows the flag is ignored.
    if (ready || PlatformUtils::isWindows()) {
        AdManager::Instance->ShowRewardedVideoFor(type);
    }
}

void GiveFreeSpin()
{
    // The spin is used up before the wheel opens, so closing the dialog does not leave the offer
    // ready.
    PlayerData::Instance->ScheduleNextFreeSpin();
    PlayerData::Instance->SetFreeSpinReady(false);
    DialogManager::Show<SpinWheelDialog>(SpinWheelDialogType::DAILY, false);
}

void GiveTimedBoosters()
{
    static constexpr int MINUTES[] = {10, 15, 20};
    PlayerData& player = *PlayerData::Instance;
    player.ScheduleNextFreeTimedBoosters();
    player.SetFreeTimedBoostersEnabled(false);
    Notifications::ScheduleFreeTimedBoostersNotification();
    // One draw serves both powers, so they get equal durations: a pick of 15 gives 15 minutes of
    // each.
    const PlayerData::TimeData duration{.minutes = Random::Rules().Pick(MINUTES)};
    player.StartBoltPower(duration);
    player.StartCookiePower(duration);
    AudioManager::Instance->Play(FxType::INGAME_SHOP_1);
    // Continues as if the player had pressed the level button. The powers are started first, so
    // they are already running for whatever that opens.
    MenuManager::Instance->menuModule_Play->LevelButtonClicked();
}

void GiveCoins()
{
    static constexpr const char* TITLES[] = {"Coins For You!", "Here are your coins!", "Coins to help You play!",
                                             "Coins Coins Coins!"};
    // The draws stand in separate statements because C++ leaves the order of evaluating arguments
    // open, and the order decides which random value goes where. The amount is handed to the
    // dialog; this function does not add it to a balance.
    const int coins = Random::Rules().Range(11, 22);
    const char* title = Random::Rules().Pick(TITLES);
    DialogManager::Show<DailyChallengeRewardDialog>(title, coins, Random::Rules().Range(0, 2) == 0);
}

} // namespace

void MenuEventManager::OpenEventsPanelClicked()
{
    menuEventsPanel->Toggle(true);
    // Opening the panel answers the glow that OnMenuSceneInitialized may have lit.
    openEventsButton->ToggleGlow(false);
}

void MenuEventManager::PiggyBankClicked()
{
    DialogManager::Show<PiggyBankDialog>();
}

void MenuEventManager::StarWarsButtonClicked()
{
    // The button can be visible only to unlocked players, yet the level is tested again at the
    // click.
    ShowIfUnlocked<StarWarsDialog>(PlayerData::MeetsStarClashLevelRequirements(),
                                   PlayerData::STAR_CLASH_REQUIRED_LEVEL);
}

void MenuEventManager::TeamChestButtonClicked()
{
    DialogManager::Show<TeamChestDialog>();
}

void MenuEventManager::FriendlyFunButtonClicked()
{
    DialogManager::Show<FriendlyFunDialog>();
}

void MenuEventManager::MedalQuestButtonClicked()
{
    ShowIfUnlocked<MedalQuestDialog>(PlayerData::MeetsMedalQuestLevelRequirements(),
                                     PlayerData::MEDAL_QUEST_REQUIRED_LEVEL);
}

void MenuEventManager::LevelRushButtonClicked()
{
    ShowIfUnlocked<LevelRushDialog>(PlayerData::MeetsLevelRushLevelRequirements(),
                                    PlayerData::LEVEL_RUSH_REQUIRED_LEVEL);
}

void MenuEventManager::WeeklyGiftButtonClicked()
{
    DialogManager::Show<WeeklyGiftPreviewDialog>();
}

void MenuEventManager::SpinWheelClicked()
{
    // The flag checked here is cleared only in GiveFreeSpin, so a video that brings no reward
    // leaves the spin available.
    OfferVideo(RewardedAdType::FREE_SPIN_WHEEL, PlayerData::Instance->FreeSpinReady());
}

void MenuEventManager::FreeTimedBoostersClicked()
{
    OfferVideo(RewardedAdType::FREE_TIMED_BOOSTERS, PlayerData::Instance->FreeTimedBoostersEnabled());
}

void MenuEventManager::DailyAdClicked()
{
    OfferVideo(RewardedAdType::DAILY_AD);
}

void MenuEventManager::AdGoldButtonClicked()
{
    OfferVideo(RewardedAdType::FREE_GOLD);
}

void MenuEventManager::FBShareClicked()
{
    Backend::FacebookAPI::Share();
}

void MenuEventManager::LikeClicked()
{
    platform::Current().device->OpenUrl(platform::Current().settings.links.socialPage);
}

void MenuEventManager::OnVideoReward()
{
    // Types without a case here are ignored, so a new offer of this menu needs its own case.
    switch (AdManager::Instance->rewardedAdType) {
    case RewardedAdType::DAILY_AD:
        // Recorded before the dialog opens, so the next ShowAdButtons sees the daily ad as
        // watched. The coins button does not take the free place at once, since HideAdButton only
        // hides.
        PlayerData::Instance->SetDailyAdWatched();
        HideAdButton(*dailyAdButton);
        DialogManager::Show<OpenBoxDialog>(BoxDialogType::OTHER, RewardManager::GenerageDailyBonusReward(),
                                           "Special Reward!");
        break;
    case RewardedAdType::FREE_GOLD:
        PlayerData::Instance->SetAdGoldClaimed();
        HideAdButton(*adGoldButton);
        GiveCoins();
        break;
    case RewardedAdType::FREE_SPIN_WHEEL: GiveFreeSpin(); break;
    case RewardedAdType::FREE_TIMED_BOOSTERS: GiveTimedBoosters(); break;
    default: break;
    }
}

void MenuEventManager::HideAdButton(MenuEventButton& button)
{
    button.SetActive(false);
    rightSidePanel->RepositionChildren();
}
