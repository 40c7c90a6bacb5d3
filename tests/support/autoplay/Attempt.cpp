/*
 * Lets an AutoPlayer play a running level to its end, and reports how it went. Each round waits
 * for the board to settle, checks it, and has the player choose a cell from a snapshot, which is
 * then tapped on the real board. A finished level, a faulty board, a lack of moves or a tap
 * without effect ends the attempt.
 */
#include "support/autoplay/Attempt.h"

#include "board/GameBoard.h"
#include "level/GameManager.h"
#include "level/objectives/ObjectiveManager.h"
#include "level/results/LogoDialog.h"
#include "support/Game.h"
#include "support/board/BoardChecker.h"

namespace {

constexpr double LONGEST_MOVE = 120;

void UntilSettled(Game& game)
{
    // A finished level takes no more moves, so it has to count as settled too, or the wait would
    // run into its limit.
    game.Until(
        [] {
            const GameManager& level = *GameManager::Instance;
            return (level.AcceptsMoves() || level.GameFinished()) && BoardChecker::IsAtRest(*GameBoard::Instance);
        },
        LONGEST_MOVE);
}

} // namespace

bool MakeAutoMove(Game& game, AutoPlayer& player)
{
    const auto cell = player.Choose(BoardModel(*GameBoard::Instance), GameManager::Instance->AvailableMoves());
    if (cell) {
        // A cell number is x times SIDE plus y, so the division gives x and the remainder y.
        game.TapTile(*cell / BoardModel::SIDE, *cell % BoardModel::SIDE);
    }
    return cell.has_value();
}

AttemptResult PlayAttempt(Game& game, AutoPlayer& player)
{
    const GameManager& level = *GameManager::Instance;
    AttemptResult result;
    while (true) {
        UntilSettled(game);
        result.violations = BoardChecker::Problems(*GameBoard::Instance);
        if (level.GameFinished() || !result.violations.empty()) {
            break;
        }
        const int movesUsed = level.TotalMovesUsed();
        if (!MakeAutoMove(game, player)) {
            result.deadBoard = true;
            return result;
        }
        // A tap must use exactly one move. Stopping here also keeps the loop from tapping the same
        // cell for ever.
        if (level.TotalMovesUsed() != movesUsed + 1) {
            return {.violations = {"a tap on a group made no move"}};
        }
    }
    // A level that has finished as a loss is reported as a dead board as well.
    result.deadBoard = level.GameFinished() && level.FinishState() == GameFinishState::LOSS;
    result.won = ObjectiveManager::Instance->AllObjectivesCompleted();
    if (result.won) {
        // The moves and combos that are left have been added to the score by then.
        game.Until([&game] { return game.Dialog<LogoDialog>(); });
        result.stars = level.GetAchievedStarsCount();
    }
    return result;
}
