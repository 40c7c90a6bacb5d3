/*
 * Runs one level from its first move to its end: it counts moves, takes touches to the board and
 * decides what follows when the level finishes. A finish has two steps: SetGameFinishState records
 * the result, and EndGame acts on it once the board unlocks its input. Running out of moves can be
 * undone by ContinueWith, which the bought, video and wheel offers share. The state of a try lives
 * in attempt, which Restart replaces as a whole.
 */
#include "level/GameManager.h"

#include "board/GameBoard.h"
#include "board/effects/InterfaceEffects.h"
#include "core/app/ApplicationManager.h"
#include "core/audio/AudioManager.h"
#include "core/dialogs/DialogManager.h"
#include "core/input/Controls.h"
#include "core/kit/Theme.h"
#include "core/text/Translation.h"
#include "core/util/Log.h"
#include "core/util/MathUtils.h"
#include "core/util/RegisterInstance.h"
#include "level/LevelManager.h"
#include "level/dialogs/OutOfMovesDialog.h"
#include "level/hud/Hud.h"
#include "level/hud/ScorePanel.h"
#include "level/objectives/ObjectiveManager.h"
#include "level/powers/UserPowerDialog.h"
#include "level/powers/UserPowerManager.h"
#include "online/backend/API.h"

namespace {

using enum GameFinishState;

// Levels 1 to 3 cannot be skipped.
constexpr int FIRST_SKIPPABLE_LEVEL = 4;
constexpr int FEW_MOVES = 5;
constexpr int BOUGHT_MOVES = 5;
constexpr int VIDEO_MOVES = 3;
constexpr int MOST_CONTINUE_ROCKETS = 2;

bool ObjectivesMet()
{
    return ObjectiveManager::Instance->ObjectivesPendingCompletion();
}

} // namespace

void GameManager::Build()
{
    using MorvexTranslation::TranslateText;
    const ui::Element title = Hud::PanelTitle("").With<TranslateText>(TranslationId::MOVES, true);
    const ui::Element counter = ui::Label("", kit::Outlined(150, Tone::Orange))
                                    .Name("Moves")
                                    .Size(210, 170)
                                    .Bind(movesText)
                                    .With<MovesTextAnimation>()
                                    .Bind(movesTextAnimation);
    movesPanel = ui::Mount(GetNode(), Hud::TopPanel(title, 0, {260, Hud::PANEL_HEIGHT}, Tone::Orange)
                                          .Name("MovesPanel")
                                          .Add(counter.At(0, Hud::PANEL_FACE_Y)));
    scorePanel = GetNode().Add<ScorePanel>();
    tapToSkipText = ui::Mount(GetNode(), kit::Plate({kit::Label(Translation::Get(TranslationId::TAP_TO_SKIP))})
                                             .Name("TapToSkip")
                                             .Hidden()
                                             .Pin({0.5f, 0.175f}));
}

void GameManager::OnCreated()
{
    RegisterInstance(this);
}

// Keeps a pointer to the level, and Restart writes its moves, so the level must outlive its use
// here. Until this runs, levelData is null and Update ignores touches.
void GameManager::Initialize(LevelData& level)
{
    levelData = &level;
    maxScore = level.maxScore;
    scorePanel->SetTitle(LevelManager::GetTitleToPlay());
    Restart();
    GameBoard::Instance->InputUnlockedEvent.Subscribe(this, &GameManager::GameBoardInputUnlocked);
    RequestHighscores();
}

void GameManager::Restart()
{
    // Stops whatever the last try still had scheduled, such as the out-of-moves dialog that comes
    // after two seconds, before it can reach the new one.
    for (const Sequence& sequence :
         {startSequence, finishSequence, logoSequence, boostersSequence, completedSequence}) {
        sequence.Kill();
    }
    // Also clears outOfMovesCounter, so the rockets for continuing start from none again.
    attempt = {};
    levelData->moves = LevelData::GetMovesForLevel(levelData->levelNumber);
    SetAvailableMoves(levelData->moves);
    movesTextAnimation->ToggleAnimation(false);
    SetScore(0);
    scorePanel->SwitchStarsOff();
}

void GameManager::RequestHighscores()
{
    using Backend::DataStructures::LevelScoreDataList;
    // Cleared before the request, so a pending or failed reply leaves null and not the scores of
    // an earlier request.
    levelHighscores.reset();
    Backend::API::GetLevelHighscores(
        levelData->levelNumber, WhileAlive(this, [this](const LevelScoreDataList& reply) {
            Logs::Debug("Received status code: {}", reply.statusCode.value_or(Backend::StatusCode::INVALID_DATA).value);
            Logs::Debug("Received list: {}", reply.list.size());
            if (reply.Succeeded()) {
                levelHighscores = std::make_shared<LevelScoreDataList>(reply);
            }
        }));
}

void GameManager::Update()
{
    if (!levelData || !Controls::Instance->touchDown) {
        return;
    }
    // The board gets the touch first, and the same touch may then skip the intro or the end
    // sequence.
    CheckBoardClick();
    if (CanSkip()) {
        SkipIntro();
        if (attempt.gameFinished) {
            SkipEndSequence();
        }
    }
}

bool GameManager::CanSkip()
{
    return LevelManager::GetCurrentLevelNumber() >= FIRST_SKIPPABLE_LEVEL;
}

bool GameManager::IsBoardAtRest() const
{
    const GameBoard& board = *GameBoard::Instance;
    // Met objectives count as well as gameFinished, because they can be met before the finish
    // state is set.
    return levelData && !attempt.gameFinished && !board.GameInputLocked() && !board.InputLockedMovePossibilityCheck() &&
           !ObjectivesMet();
}

bool GameManager::AcceptsMoves() const
{
    return !DialogManager::Instance->AreThereActiveDialogs() && IsBoardAtRest();
}

void GameManager::CheckBoardClick()
{
    GameBoard& board = *GameBoard::Instance;
    // A touch that aims a power goes to the power manager and costs no move.
    if (UserPowerDialog::UserPowerDialogActive()) {
        UserPowerManager::Instance->ProcessClickedTile(board.GetClickedTile());
        return;
    }
    // The order matters: ClickBoard is not called while moves are refused, and a click that it
    // turns down costs nothing.
    if (!AcceptsMoves() || !board.ClickBoard()) {
        return;
    }
    DecreaseMoves();
    if (availableMoves <= 0) {
        // Must come before the finish state is set, since the board does not look for moves in a
        // finished level.
        board.CheckMovePossibility();
        SetGameFinishState(ObjectivesMet() ? WIN_OBJECTIVES_COMPLETED : OUT_OF_MOVES);
    }
}

void GameManager::SetAvailableMoves(int moves)
{
    availableMoves = moves;
    movesText->SetText(MathUtils::GetStringNumber(moves));
}

void GameManager::DecreaseMoves()
{
    ++attempt.totalMovesUsed;
    SetAvailableMoves(availableMoves - 1);
    // Tests for equality, so the warning is switched on once, on the step from 6 to 5, and not at
    // each move below.
    if (availableMoves == FEW_MOVES) {
        movesTextAnimation->ToggleAnimation(true);
    }
}

void GameManager::SetGameFinishState(GameFinishState state)
{
    // Relies on the order of the enum, where the winning stages start at WIN_OBJECTIVES_COMPLETED.
    const bool isWin = state >= WIN_OBJECTIVES_COMPLETED;
    const bool repeatsStage = attempt.winPresented && state <= attempt.gameFinishState;
    // A loss is final, a win already presented can only move on to a later stage, and met
    // objectives rule out any result that is not a win.
    if (attempt.lost || repeatsStage || (!isWin && ObjectivesMet())) {
        return;
    }
    GameBoard::Instance->BlockInputFor(0.5f);
    attempt.gameFinished = true;
    attempt.waitingForGameBoardToFinish = true;
    attempt.gameFinishState = state;
}

void GameManager::OnObjectivesMet()
{
    // The objectives may be met after the last move, while the out-of-moves dialog is still due.
    // Killing the sequence stops it from opening over the win, and CloseAllDialogs deals with one
    // already open.
    finishSequence.Kill();
    UserPowerManager::Instance->CancelUserPower();
    ApplicationManager::Instance->CloseAllDialogs();
    SecureWin();
}

void GameManager::GameBoardInputUnlocked()
{
    // Taking the flag down here makes one finish state lead to one ending at most. Other unlocks,
    // as after an ordinary move, return at once.
    if (!std::exchange(attempt.waitingForGameBoardToFinish, false)) {
        return;
    }
    // The flag is already down on this path, so the ending waits for another call of
    // SetGameFinishState.
    if (ObjectivesMet() && !ObjectiveManager::Instance->AllObjectivesCompleted()) {
        Logs::Debug(
            "SKIPPING END_GAME, because objectives are completed. WIN_OBJECTIVES_COMPLETED will be set in a moment");
        return;
    }
    EndGame();
}

void GameManager::EndGame()
{
    // Paused rather than stopped, because ContinueWith may resume it.
    if (attempt.gameFinishState == OUT_OF_MOVES) {
        AudioManager::Instance->PauseMusic();
    } else {
        AudioManager::Instance->StopMusic();
    }
    finishSequence.Kill();
    switch (attempt.gameFinishState) {
    case OUT_OF_MOVES: OfferMoreMoves(); break;
    case LOSS: Lose(); break;
    case WIN_OBJECTIVES_COMPLETED: Win(); break;
    case WIN_BOOSTERS_COMPLETED: ShowLevelCompletedSequence(false); break;
    case SEQUENCE_FINISHED: break;
    }
}

void GameManager::OfferMoreMoves()
{
    ++attempt.outOfMovesCounter;
    finishSequence = Timeline().At(2, [] { DialogManager::Show<OutOfMovesDialog>(); });
}

int GameManager::ContinueRockets() const
{
    // The first time out of moves gives no rockets, the second gives 1, and the third and later
    // ones 2.
    return std::clamp(attempt.outOfMovesCounter - 1, 0, MOST_CONTINUE_ROCKETS);
}

void GameManager::OutOfMovesContinuePassed()
{
    // Rockets come with bought moves alone; the wheel and the video give just moves.
    if (const int rockets = ContinueRockets(); rockets > 0) {
        GameBoard::Instance->AddBoosters({.total = {.rockets = rockets}});
    }
    ContinueWith(BOUGHT_MOVES);
}

void GameManager::OutOfMovesSpinWheelPassed(int movesToAdd)
{
    ContinueWith(movesToAdd);
}

void GameManager::AdContinuePassed()
{
    ContinueWith(VIDEO_MOVES);
}

void GameManager::ContinueWith(int moves)
{
    // The offer may be answered after the level has been lost or its objectives met, and then the
    // moves are dropped.
    if (attempt.lost || ObjectivesMet()) {
        return;
    }
    // Replaces the count and does not add to it.
    SetAvailableMoves(moves);
    // Has to be reset before the check below, and lets IsBoardAtRest accept touches again.
    attempt.gameFinished = false;
    AudioManager::Instance->ResumeMusic();
    // The board does not look for a move while the level is finished, so the last one may have left none.
    GameBoard::Instance->CheckMovePossibility();
}
