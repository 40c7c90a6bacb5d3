#include "board/GameBoard.h"
#include "board/events/EventMgr.h"
#include "core/app/ApplicationManager.h"
#include "core/app/Loading.h"
#include "core/dialogs/DialogManager.h"
#include "level/GameManager.h"
#include "level/LevelManager.h"
#include "level/dialogs/LevelFailedDialog.h"
#include "level/objectives/ObjectiveManager.h"
#include "level/results/LevelCompletedDialog.h"
#include "level/results/LevelRecords.h"
#include "level/results/LogoDialog.h"
#include "level/results/VictoryAnimationDialog.h"
#include "platform/Host.h"
#include "platform/Preferences.h"
#include "player/PlayerData.h"

namespace {

/// The player is told about skipping until this is the next level.
constexpr int LAST_SKIP_HINT_LEVEL = 9;

/// Not before the bonus has been added, and not when the logo is about to leave anyway.
constexpr double LOGO_SKIPPABLE_FROM = 1;
constexpr double LOGO_SKIPPABLE_UNTIL = 3.8;

/// How long the combos that the player left on the board are given to go off.
double BoostersTime(const GameBoard& board)
{
    if (board.GetRemainingBoostersCount() == 0) {
        return 2.5;
    }
    return board.IsThereStarBooster() ? 5.5 : 4;
}

} // namespace

// Nothing that happens on the board now can lose the level, so the win is saved before it is shown: a game that ends
// during the show starts again on the next level, and owes the player the stars and the medal of the menu.
void GameManager::SecureWin()
{
    if (std::exchange(attempt.winSecured, true)) {
        return;
    }
    PlayerData& player = *PlayerData::Instance;
    attempt.firstTry = player.GetCurrentLevelAttempts() == 0;
    player.SetIsGameInProgress(false);
    LevelManager::Instance->UnlockNewLevel();
    LevelRecords::OnLevelAttemptFinished(true, attempt.totalMovesUsed);
    GenerateLevelEndedData(true);
    LevelRecords::Settle(*LevelManager::Instance->levelEndedData);
    player.SetWinStarsOwed(LevelManager::Instance->levelEndedData->achievedStars);
    player.SetIsWinMedalOwed(true);
    platform::Current().preferences->Save();
}

// The score grows until the bonus for the moves left has been added.
void GameManager::UpdateWinRecord()
{
    GenerateLevelEndedData(true);
    const LevelEndedData& result = *LevelManager::Instance->levelEndedData;
    LevelRecords::Amend(result);
    PlayerData::Instance->SetWinStarsOwed(result.achievedStars);
    platform::Current().preferences->Save();
}

void GameManager::Win()
{
    attempt.winPresented = true;
    SecureWin();
    ShowLogoAnimation();
    ReportWinToQuest();
}

void GameManager::ShowLogoAnimation()
{
    logoSequence = Timeline();
    logoSequence.At(0.5, [this] {
        AddScoresForBoostersAndMoves();
        logoDialog = DialogManager::Show<LogoDialog>();
    });
    if (CanSkip() && LevelManager::GetCurrentLevelNumber() <= LAST_SKIP_HINT_LEVEL) {
        logoSequence.At(1, [this] {
            tapToSkipText->SetActive(true);
            tapToSkipText->alpha = 0;
            Animate(tapToSkipText).Fade(1, 0.7);
        });
    }
    logoSequence.At(4, [this] { ActivateBoostersSequence(); });
}

void GameManager::AddScoresForBoostersAndMoves()
{
    const GameBoard& board = *GameBoard::Instance;
    SetScore(score + board.GetScoreFromRemainingBoosters() + board.GetScoreFromRemainingMoves());
    UpdateWinRecord();
}

void GameManager::ActivateBoostersSequence()
{
    constexpr double START = 2;
    const GameBoard& board = *GameBoard::Instance;
    boostersSequence = Timeline();
    boostersSequence.At(START, [this] {
        if (!attempt.activateBoostersInterruptedBySkip) {
            GameBoard::Instance->ActivateRemainingMoves();
        }
    });
    boostersSequence.At(START + board.GetMovesSequenceTime(), [this] {
        if (!attempt.activateBoostersInterruptedBySkip) {
            GameBoard::Instance->ActivateRemainingBoosters();
        }
    });
    boostersSequence.At(BoostersTime(board), [this] { SetGameFinishState(GameFinishState::WIN_BOOSTERS_COMPLETED); });
}

void GameManager::ShowLevelCompletedSequence(bool immediate)
{
    UpdateWinRecord();
    attempt.gameFinishState = GameFinishState::SEQUENCE_FINISHED;
    attempt.waitingForGameBoardToFinish = false;
    completedSequence = Timeline();
    if (!immediate) {
        completedSequence.At(1, [this] { victoryAnimationDialog = DialogManager::Show<VictoryAnimationDialog>(); });
    }
    // It runs on while the dialog's stars land, so that a tap can skip those too.
    completedSequence.At(4, [this] { ShowLevelCompletedDialog(); }).Wait(2);
    if (immediate) {
        completedSequence.Complete(true);
    }
    KillTweens(tapToSkipText);
    Animate(tapToSkipText).Fade(0, 0.5).OnComplete([this] { tapToSkipText->SetActive(false); });
}

void GameManager::ShowLevelCompletedDialog()
{
    levelCompletedDialog = DialogManager::Show<LevelCompletedDialog>();
    platform::Current().preferences->Save();
}

void GameManager::SkipEndSequence()
{
    // The sequences can overlap, and only the latest that has begun is skipped.
    if (attempt.gameFinishState == GameFinishState::SEQUENCE_FINISHED) {
        SkipVictory();
    } else if (boostersSequence.IsPlaying()) {
        SkipBoosters();
    } else if (logoSequence.IsPlaying()) {
        SkipLogo();
    }
}

void GameManager::SkipLogo()
{
    attempt.activateBoostersInterruptedBySkip = true;
    const double elapsed = logoSequence.Elapsed();
    if (elapsed <= LOGO_SKIPPABLE_FROM || elapsed >= LOGO_SKIPPABLE_UNTIL) {
        return;
    }
    if (logoDialog) {
        logoDialog->Hide(true);
    }
    logoSequence.Kill();
    ShowLevelCompletedSequence(true);
}

void GameManager::SkipBoosters()
{
    attempt.activateBoostersInterruptedBySkip = true;
    GameBoard::Instance->movesSequenceInterrupted = true;
    boostersSequence.Kill();
    EventMgr::Instance->CancelHitEvents();
    ShowLevelCompletedSequence(true);
}

void GameManager::SkipVictory()
{
    if (!completedSequence.IsPlaying()) {
        return;
    }
    completedSequence.Complete(true);
    if (victoryAnimationDialog && victoryAnimationDialog->IsActive()) {
        victoryAnimationDialog->Hide(true);
    }
    if (levelCompletedDialog) {
        levelCompletedDialog->ShowImmediatelyIfShowing();
        levelCompletedDialog->SkipAnimations();
    }
}

void GameManager::Lose()
{
    PlayerData& player = *PlayerData::Instance;
    attempt.lost = true;
    player.SetIsGameInProgress(false);
    GenerateLevelEndedData(false);
    player.SetLevelRushState(0);
    player.DecreaseHealth();
    finishSequence = Timeline().At(0.2, [this] {
        DialogManager::Show<LevelFailedDialog>();
        LevelRecords::OnLevelAttemptFinished(false, attempt.totalMovesUsed);
    });
}

void GameManager::GenerateLevelEndedData(bool completed) const
{
    LevelEndedData& result = *LevelManager::Instance->levelEndedData;
    result.levelCompleted = completed;
    result.levelName = levelData->levelName;
    result.levelNumber = levelData->levelNumber;
    result.levelObjectives = ObjectiveManager::Instance->Objectives();
    result.achievedScore = score;
    result.achievedStars = GetAchievedStarsCount();
}

void GameManager::LevelCompletedDialogFinished(const std::shared_ptr<LevelEndedData>& result)
{
    EventMgr::Instance->CancelAllEvents();
    Loading::Instance->PerformOnShow(LevelRecords::SendWaiting);
    ApplicationManager::Instance->StartMenuScene(result);
}
