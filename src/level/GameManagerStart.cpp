/*
 * Lays out the opening of an attempt on one timeline, `startSequence`: the intro dialog, a
 * tutorial if one is due, then boosters and timed powers. OnGameReady takes the decisions and the
 * Schedule methods add their steps. ScheduleIntro has to come first because it replaces the
 * timeline, and ChooseTimedPowers has to precede ScheduleBoosters, which reads its results.
 * SkipIntro runs the timeline to its end at once.
 */
#include "board/GameBoard.h"
#include "core/audio/AudioManager.h"
#include "core/dialogs/DialogManager.h"
#include "level/GameManager.h"
#include "level/LevelManager.h"
#include "level/boosters/BoosterSelector.h"
#include "level/dialogs/LevelIntroDialog.h"
#include "level/powers/NewUserPowerTutorialDialog.h"
#include "level/tutorials/ClickCubesTutorialDialog.h"
#include "level/tutorials/LevelTutorialDialog.h"
#include "level/tutorials/ObjectivesTutorialDialog.h"
#include "online/analytics/MorvexFirebase.h"
#include "player/PlayerData.h"

namespace {

/// One in this many starts for a video brings the timed powers in place of two boosters.
constexpr int TIMED_POWERS_ODDS = 4;
// Falls between the hiding of the intro at 2.5 and the boosters at 4.5.
constexpr double TUTORIAL_TIME = 4;

void BlockInputFor(float seconds)
{
    GameBoard::Instance->BlockInputFor(seconds);
}

bool IsFirstLevel()
{
    return LevelManager::GetCurrentLevelNumber() == 1;
}

bool IsLevelTutorialDue()
{
    return LevelManager::IsLevelTutorialLevel() &&
           !PlayerData::Instance->IsLevelFeatureAlreadyPresented(LevelManager::GetLevelTutorialLevelType());
}

bool IsNewPowerTutorialDue()
{
    return LevelManager::IsNewUserPowerTutorialLevel() &&
           !PlayerData::Instance->IsNewUserPowerAlreadyPresented(LevelManager::GetNewUserPowerTutorialLevelType());
}

/// The rockets, and as many barrels, that a winning streak has earned.
int LevelRushBoosters()
{
    PlayerData& player = *PlayerData::Instance;
    // A stored state counts for nothing while the rush is inactive.
    return player.IsLevelRushActive() ? player.GetLevelRushState() : 0;
}

void ShowLevelTutorials()
{
    if (IsFirstLevel()) {
        DialogManager::Show<ObjectivesTutorialDialog>();
    }
    DialogManager::Show<LevelTutorialDialog>();
    if (IsFirstLevel()) {
        DialogManager::Show<ClickCubesTutorialDialog>();
        MorvexFirebase::LogTutorialBegin();
    }
}

} // namespace

void GameManager::OnGameReady(bool restart)
{
    GameBoard& board = *GameBoard::Instance;
    for (BoardTile* tile : board.PlayableTiles()) {
        tile->selectedByBooster = false;
    }
    // SkipBoosters sets this at the end of a won attempt, so a new attempt has to clear it.
    board.movesSequenceInterrupted = false;
    LoadQuest();

    const bool addingBoosters = BoosterSelector::AnyBoostersSelected() || LevelRushBoosters() > 0;
    // Both answers are taken before anything is scheduled: scheduling a tutorial marks it as
    // presented, and asking again for ChooseTimedPowers would then give false.
    const bool levelTutorialDue = IsLevelTutorialDue();
    const bool newPowerTutorialDue = IsNewPowerTutorialDue();

    ScheduleIntro(levelTutorialDue || IsFirstLevel(), addingBoosters);
    // A level tutorial takes precedence. If both are due, the one for the new power is neither
    // shown nor marked as presented, so it stays due.
    if (!restart && levelTutorialDue) {
        ScheduleLevelTutorials();
    } else if (!restart && newPowerTutorialDue) {
        ScheduleNewPowerTutorial();
    }
    ChooseTimedPowers(levelTutorialDue || newPowerTutorialDue);
    if (addingBoosters) {
        ScheduleBoosters();
    } else {
        ScheduleStartWithoutBoosters();
    }
    // Times count from the start of the timeline, not from the step added before, so the music
    // starts ahead of the boosters at 4.5 although it is added after them.
    startSequence.At(4, [] { AudioManager::Instance->PlayMusic(); });
}

void GameManager::ScheduleIntro(bool tutorialFollows, bool addingBoosters)
{
    BlockInputFor(2.7f);
    // Steps left from an earlier start must not fire into this attempt.
    startSequence.Kill();
    startSequence = Timeline().Delayed(1);
    startSequence.At(0.5, [this] { levelIntroDialog = DialogManager::Show<LevelIntroDialog>(); });
    startSequence.At(2.5, [this, tutorialFollows, addingBoosters] {
        BlockInputFor(tutorialFollows ? 1.6f : 0.1f);
        // The block of 2 seconds starts at 2.5 and so reaches to 4.5, where the boosters are added
        // and input is blocked again.
        if (addingBoosters) {
            BlockInputFor(2);
        }
        if (levelIntroDialog) {
            levelIntroDialog->Hide();
        }
    });
}

void GameManager::ScheduleLevelTutorials()
{
    // Marked when scheduled rather than when shown, so leaving during the intro does not bring the
    // tutorial back.
    PlayerData::Instance->SetLevelFeatureAlreadyPresented(LevelManager::GetLevelTutorialLevelType());
    startSequence.At(TUTORIAL_TIME, ShowLevelTutorials);
}

void GameManager::ScheduleNewPowerTutorial()
{
    BlockInputFor(5.5f);
    PlayerData::Instance->SetNewUserPowerAlreadyPresented(LevelManager::GetNewUserPowerTutorialLevelType());
    startSequence.At(TUTORIAL_TIME, [] { DialogManager::Show<NewUserPowerTutorialDialog>(); });
}

void GameManager::ChooseTimedPowers(bool tutorialDue)
{
    spawningTimedBoosters = (BoltPowerActive || CookiePowerActive) && !tutorialDue;
    // The random draw stands last, so it is made only for a start with a video and no tutorial
    // due. One result in four brings the powers.
    spawnTimedBoostersFromAd =
        BoosterSelector::StartWithAdBoosters && !tutorialDue && Random::Rules().Range(0, TIMED_POWERS_ODDS) == 0;
    if (spawnTimedBoostersFromAd) {
        // The powers use up the start with a video. ScheduleBoosters then reads false here and
        // does not order the video's boosters as well.
        BoosterSelector::StartWithAdBoosters = false;
    }
}

void GameManager::ScheduleBoosters()
{
    const bool fromAd = BoosterSelector::StartWithAdBoosters;
    // The video's boosters replace the player's own selection. With the flags cleared, `chosen` is
    // zero and nothing is ordered from the stock.
    if (fromAd) {
        BoosterSelector::BoosterRocketSelected = false;
        BoosterSelector::BoosterBarrelSelected = false;
        BoosterSelector::BoosterStarSelected = false;
    }
    const int earned = PlayerData::Instance->GetLevelRushState();
    const BoosterCounts chosen{*BoosterSelector::BoosterRocketSelected, *BoosterSelector::BoosterBarrelSelected,
                               *BoosterSelector::BoosterStarSelected};
    // Streak boosters raise the total but not what is taken from the stock. With a rush state of 2
    // and just the rocket selected, the total is 3 rockets and 2 barrels, of which 1 rocket is
    // from stock.
    const BoosterOrder order{.total = {earned + chosen.rockets, earned + chosen.barrels, chosen.storms},
                             .fromStock = chosen,
                             .withAdBoosters = fromAd,
                             .immediate = spawningTimedBoosters};
    // The order is captured by value, so later changes to the selection do not affect it.
    startSequence.At(4.5, [this, order] {
        BlockInputFor(0.5f);
        GameBoard::Instance->AddBoosters(order);
        StartRoutine(SpawnTimedPowers());
    });
}

void GameManager::ScheduleStartWithoutBoosters()
{
    BlockInputFor(3.2f);
    startSequence.At(3.1, [this] { StartRoutine(SpawnTimedPowers()); });
    startSequence.At(3.2, [] { GameBoard::Instance->CheckMovePossibility(); });
}

Routine GameManager::SpawnTimedPowers()
{
    // A start with a video brings both powers, whichever are active. Otherwise each needs its own:
    // with just the cookie power active, the bolts are passed over.
    if ((BoltPowerActive && spawningTimedBoosters) || spawnTimedBoostersFromAd) {
        co_await GameBoard::Instance->SpawnHittingBolts();
    }
    if ((CookiePowerActive && spawningTimedBoosters) || spawnTimedBoostersFromAd) {
        co_await GameBoard::Instance->SpawnColoringCookie();
    }
    // Cleared after both waits, because the cookie's condition still reads it once the bolts are
    // done.
    spawnTimedBoostersFromAd = false;
}

void GameManager::SkipIntro()
{
    if (startSequence.IsPlaying() && levelIntroDialog && levelIntroDialog->IsActive()) {
        BlockInputFor(0.1f);
        levelIntroDialog->Hide(true);
        // Unlike Kill, this still runs the outstanding steps, so boosters, powers and tutorials
        // are not lost with the intro.
        startSequence.Complete(true);
    }
}
