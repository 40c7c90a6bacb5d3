/*
 * Plays levels through the same taps that a player makes, and reaches into the level's managers
 * where tapping would take too long. StartLevel leads from the menu to a board that takes moves,
 * and UntilPlayable is the wait that the move helpers share. The endings build on this: a win
 * reports the objectives directly, while a loss cuts the moves to one and spends it.
 */
#include "board/GameBoard.h"
#include "board/objects/BoardObject_Block.h"
#include "level/GameManager.h"
#include "level/LevelManager.h"
#include "level/data/LevelImporter.h"
#include "level/dialogs/LevelFailedDialog.h"
#include "level/dialogs/LevelPrepareDialog.h"
#include "level/dialogs/OutOfMovesDialog.h"
#include "level/objectives/ObjectiveManager.h"
#include "level/powers/UserPowerManager.h"
#include "level/tutorials/TutorialDialog.h"
#include "support/Game.h"
#include "support/board/LevelDocuments.h"

namespace {

/// Longer than the bottom row's guard against double taps.
constexpr double BAR_PAUSE = 0.25;
constexpr double LONGEST_WIN = 90;

/// A combo counts as less than any group that can be tapped, and as more than a lone block.
double Worth(BoardTile* tile)
{
    if (tile->GetComboObject()) {
        return 1.5;
    }
    TileChain chain;
    chain.FindChain(*tile);
    return chain.Length();
}

} // namespace

void Game::DraftLevel(const Drawing& rows, const DrawnLevelOptions& options)
{
    (*LevelImporter::Drafts)[LevelManager::GetLevelNumberToPlay()] = DocumentOf(LevelFromDrawing(rows, options)).dump();
}

void Game::StartLevel()
{
    // A prepare dialog that is already open is used as it is, so a test may set it up before the
    // call.
    if (!Dialog<LevelPrepareDialog>()) {
        Open<LevelPrepareDialog>();
    }
    if (IsShown("AdTutorial")) {
        Tap("AdTutorial");
    }
    Tap("LevelPrepareDialog/Play");
    UntilGameScene();
    UntilPlayable();
}

void Game::UntilPlayable()
{
    // The condition acts as well as tests: whenever it finds a tutorial at rest it taps it on, so
    // several in a row are worked through. Cancelling the power after the tap leaves none
    // selected, which would otherwise change what the next tap on the board means.
    Until([this] {
        if (Dialog<TutorialDialog>() && Dialog()->IsAtRest()) {
            Tap(IsShown("Cubes") ? "Cubes" : "Continue");
            UserPowerManager::Instance->CancelUserPower();
        }
        return GameManager::Instance->AcceptsMoves() && !GameBoard::Instance->IsBusy();
    });
}

void Game::TapTile(int x, int y)
{
    TapAt(GameBoard::Instance->TileAt(x, y).position);
}

void Game::TapBar(std::string_view name)
{
    Advance(BAR_PAUSE);
    TapAt(Find(fmt::format("Game/{}", name)).Position());
}

void Game::MakeMove()
{
    UntilPlayable();
    // Needs at least one playable tile, as ranges::max has no result for an empty range. A group
    // of four (4) beats a pair (2), which beats a combo (1.5); among equals the first tile wins.
    TapAt(std::ranges::max(GameBoard::Instance->PlayableTiles(), {}, Worth)->position);
}

void Game::SpendAllMoves()
{
    UntilPlayable();
    GameManager::Instance->SetAvailableMoves(1);
    MakeMove();
    UntilDialog<OutOfMovesDialog>();
}

void Game::CollectObjectives()
{
    ObjectiveManager& objectives = *ObjectiveManager::Instance;
    for (const GameObjective& objective : objectives.Objectives()) {
        // UpdateObjective is repeated until it returns false, so no count has to be known here.
        // For clocks, ShowCollected follows each accepted report.
        while (objectives.UpdateObjective(objective.type, {})) {
            if (objective.type == GameObjectiveType::OBJECTIVE_CLOCK) {
                objectives.ShowCollected(objective.type);
            }
        }
    }
}

void Game::WinLevel()
{
    CollectObjectives();
    Until([this] { return CanTap("LevelCompletedDialog/Continue"); }, LONGEST_WIN);
}

void Game::WinLevelAndLeave()
{
    WinLevel();
    Tap("LevelCompletedDialog/Continue");
    UntilMenu();
}

void Game::LoseLevel()
{
    SpendAllMoves();
    // CanTap guards the tap because the condition is tested repeatedly, also while the dialog
    // can't be tapped. The wait ends once the dialog is no longer the current one, however many
    // taps that takes.
    Until([this] {
        if (CanTap("OutOfMovesDialog/Close")) {
            Tap("OutOfMovesDialog/Close");
        }
        return !Dialog<OutOfMovesDialog>();
    });
    UntilDialog<LevelFailedDialog>();
}
