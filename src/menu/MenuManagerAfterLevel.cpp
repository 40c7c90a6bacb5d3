/*
 * Plays the celebration of a win on one timeline, which pays the owed stars and medal, moves the
 * level button and ends by opening the long chain of pop-ups. The number of stars and a possible
 * medal decide when the button moves, and the later steps are timed from that moment. The stars
 * are paid when their time comes, while the medal is counted at once and only its flight is
 * scheduled.
 */
#include "core/app/ApplicationManager.h"
#include "core/input/Controls.h"
#include "core/pools/MenuPool.h"
#include "events/MenuEventManager.h"
#include "events/medals/MedalIconMove.h"
#include "level/LevelManager.h"
#include "menu/MenuManager.h"
#include "menu/PopUpChain.h"
#include "menu/bars/MenuLevelButton.h"
#include "online/push/OneSignalNotifications.h"
#include "platform/Host.h"
#include "platform/Preferences.h"
#include "player/PlayerData.h"
#include "player/chests/ChestManager.h"

namespace {

constexpr double STARS_TIME = 0.5;
/// By the number of stars, which are on their way until then.
constexpr std::array LEVEL_BUTTON_TIMES{0.5, 1.6, 2.2, 2.8};
constexpr double MEDAL_TIME = 1.2;
constexpr int LEVELS_BETWEEN_PUSH_REQUESTS = 10;

void FlyMedal()
{
    // Without a spawned icon the flight is left out, but the medal has been counted already.
    if (const auto medal = MenuPool::Instance->Spawn<MedalIconMove>(MenuManager::MEDAL_TEMPLATE, Vec2{})) {
        medal->MoveToIcon();
    }
}

// Reads the debt again when it runs, so stars already paid are not added twice. The cleared debt
// and the new stars go into the same save.
void PayStars()
{
    PlayerData& player = *PlayerData::Instance;
    const int stars = player.WinStarsOwed();
    player.SetWinStarsOwed(0);
    if (stars > 0) {
        ChestManager::Instance->AddStars(stars);
    }
    platform::Current().preferences->Save();
}

// Level 20 passes, and so does stage 30 of the Heaven Trial, whatever the level.
bool IsTimeToAskForPush()
{
    const PlayerData& player = *PlayerData::Instance;
    return LevelManager::GetCurrentLevelNumber() % LEVELS_BETWEEN_PUSH_REQUESTS == 0 ||
           (player.IsInHeavenTrial() && player.HeavenTrialStageNumber() % LEVELS_BETWEEN_PUSH_REQUESTS == 0);
}

} // namespace

// What the win has earned is paid from what it left owed in the save, and each payment is saved with the debt that it
// clears, so that nothing is paid twice when the game ends half way.
void MenuManager::PlayLevelFinishedSequence()
{
    PlayerData& player = *PlayerData::Instance;
    levelButton->ShowPreviousLevel();
    isLevelFinishedSequenceActive = true;

    const Sequence sequence = Timeline();
    const int stars = player.WinStarsOwed();
    if (stars > 0) {
        sequence.At(STARS_TIME, [] { PayStars(); });
    }
    // Two stars give 2.2 seconds. The clamp keeps at() from throwing: five stars would use the
    // last entry, 2.8.
    double time = LEVEL_BUTTON_TIMES.at(std::clamp(stars, 0, static_cast<int>(LEVEL_BUTTON_TIMES.size()) - 1));
    if (player.IsWinMedalOwed()) {
        // The debt is cleared even if the quest cannot take a medal now, so it does not come up
        // again in the next menu.
        player.SetIsWinMedalOwed(false);
        if (player.CanAddMedalQuestMedal()) {
            time += AwardMedal(sequence, time);
        }
        platform::Current().preferences->Save();
    }
    sequence.At(time, [this] { AnimateLevelButton(); })
        .At(time, [] { ChestManager::Instance->CheckLevelChestCompletion(); })
        .At(time + 0.4, [] { MenuEventManager::Instance->JumpCompetitionButtons(); })
        .At(time + 1, [this] { EndLevelFinishedSequence(); });
}

// `levelButtonTime` is the time without the medal's delay. With 2.2, the medal flies at 1.2, a
// completed quest is announced at 2.7, and the returned 1.2 moves the button to 3.4.
double MenuManager::AwardMedal(const Sequence& sequence, double levelButtonTime)
{
    PlayerData& player = *PlayerData::Instance;
    const int medals = player.GetMedalQuestMedalCount() + 1;
    const bool completed = medals >= PlayerData::MEDAL_QUEST_GOAL;
    player.SetMedalQuestMedalCount(medals);
    player.SetIsMedalQuestRewardAvailable(completed);
    sequence.At(levelButtonTime - 1, FlyMedal);
    if (completed) {
        player.SetMedalQuestActive(false);
        sequence.At(levelButtonTime + 0.5, [] { MenuEventManager::Instance->OnMedalQuestRewardBecameAvailable(); });
    }
    return MEDAL_TIME;
}

void MenuManager::AnimateLevelButton()
{
    levelButton->Animate();
}

void MenuManager::EndLevelFinishedSequence()
{
    // Dropped so that a later first frame of the menu does not take this win for a new one.
    ApplicationManager::Instance->levelEndedData = nullptr;
    PopUpChain::RunLong();
    isLevelFinishedSequenceActive = false;
    Controls::Instance->inputLocked = false;
    if (IsTimeToAskForPush()) {
        StartRoutine(AskForiOSPermission());
    }
}

Routine MenuManager::AskForiOSPermission()
{
    co_await Wait::Seconds(1.5);
    OneSignalNotifications::RequestPermission();
}
