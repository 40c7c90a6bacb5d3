/*
 * Puts boosters on the board as combo objects, and plays out the moves and combos that are left
 * over. AddBoosters pairs the list from ListBoosters with shuffled block tiles, and AddBooster
 * swaps a block for a combo, at once or from a delayed routine. Leftover moves take a similar
 * path: ActivateRemainingMoves starts one routine per move, which spends the move, claims a block
 * and swaps it when the trail lands. ActivateRemainingBoosters hits the combos that are on the
 * board when it is called. The referee holds the counts of moves and stock, and
 * movesSequenceInterrupted stops the moves sequence.
 */
#include "board/BoardAssets.h"
#include "board/GameBoard.h"
#include "board/ObjectSpawner.h"
#include "board/effects/CreationEffects.h"
#include "board/objects/BoardObject_Block.h"
#include "board/objects/ComboBoardObject.h"
#include "level/data/Scores.h"

namespace {

constexpr double MOVES_SEQUENCE_ITERATION_TIME = 0.3;
constexpr double BOOSTER_SOUND_DELAY = 0.3;
constexpr double REMAINING_BOOSTERS_TIME = 1.5;

/// The gaps shorten, so that a long row of boosters does not keep the player waiting.
double SlotTime(std::size_t slot)
{
    // Slots 0 to 3 give 0, 0.64, 1.16 and 1.58 seconds. The product peaks near slot 11, at about
    // 2.73 seconds, and falls after that, so a higher slot does not always mean a later time.
    return 0.7 * static_cast<double>(slot) * std::pow(0.91, slot);
}

void PlayBoosterSound(bool fromAd)
{
    PlaySound(fromAd ? FxType::MOVES_COMBO_SPAWN : FxType::UI_SPARKS1);
}

} // namespace

std::vector<GameBoard::Booster> GameBoard::ListBoosters(BoosterOrder order)
{
    std::vector<Booster> boosters;
    if (order.withAdBoosters) {
        // The second type is the next one after the first, wrapping round at the end, so the pair
        // differs as long as there is more than one type.
        const int first = Random::Rules().Range(0, BOOSTER_TYPE_COUNT);
        for (const int type : {first, (first + 1) % BOOSTER_TYPE_COUNT}) {
            boosters.push_back({.type = static_cast<BoosterType>(type), .fromAd = true});
        }
    }
    // The first fromStock entries of a type are marked as stock and the rest are not: a total of 3
    // with 1 from stock gives one marked entry, then two unmarked. AddBooster takes only marked
    // ones off the referee's count.
    const auto add = [&](BoosterType type, int BoosterCounts::*count) {
        for (int index = 0; index < order.total.*count; ++index) {
            boosters.push_back({.type = type, .fromStock = index < order.fromStock.*count});
        }
    };
    add(BoosterType::STAR, &BoosterCounts::storms);
    add(BoosterType::BARREL, &BoosterCounts::barrels);
    add(BoosterType::ROCKET, &BoosterCounts::rockets);
    return boosters;
}

void GameBoard::AddBoosters(const BoosterOrder& order)
{
    referee->UseUpAdBoosters();
    const std::vector<Booster> boosters = ListBoosters(order);
    std::vector<BoardTile*> candidates = TilesWhere(BoardTile::HoldsBlock);
    // Shuffling the tiles gives each booster a random place and no two the same one.
    Random::Rules().Shuffle(candidates);
    if (order.immediate) {
        PlayBoosterSound(order.withAdBoosters);
    }
    // The shorter list sets the limit: 4 boosters and 3 blocks place the first 3 of the list,
    // where ad boosters come before the others.
    for (std::size_t slot = 0; slot < std::min(boosters.size(), candidates.size()); ++slot) {
        candidates[slot]->selectedByBooster = true;
        if (order.immediate) {
            AddBooster(boosters[slot], *candidates[slot]);
        } else {
            Run(AddBoosterLater(SlotTime(slot), boosters[slot], candidates[slot]));
            // The lock has to outlast the routine's wait and its sound. BlockInputFor keeps the
            // latest end, so the order of the slots does not matter.
            BlockInputFor(SlotTime(slot) + BOOSTER_SOUND_DELAY + 0.3);
        }
    }
    // The test for an empty list keeps size() - 1 from wrapping round to a huge unsigned number.
    // With no boosters the slot is 0 and the lock lasts 0.3 seconds.
    const std::size_t lastSlot = candidates.empty() ? 0 : std::min(boosters.size(), candidates.size() - 1);
    BlockInputFor(SlotTime(lastSlot) + 0.3);
}

// The booster is taken by value, because the routine resumes after AddBoosters has returned and
// its list is gone.
Routine GameBoard::AddBoosterLater(double delay, Booster booster, BoardTile* onTile)
{
    co_await Wait::Seconds(delay);
    // Something else may have fallen onto the tile meanwhile.
    if (onTile->GetBlock()) {
        AddBooster(booster, *onTile);
        co_await Wait::Seconds(BOOSTER_SOUND_DELAY);
        PlayBoosterSound(booster.fromAd);
    }
}

// The tile must hold a block, which both callers make sure of. Stock goes down here and not when
// the booster is ordered, so a delayed booster whose tile has lost its block costs nothing.
void GameBoard::AddBooster(const Booster& booster, BoardTile& onTile)
{
    if (booster.fromStock) {
        referee->RemoveBooster(booster.type);
    }
    DestroyBoardObject(*onTile.GetBlock(), false, 0);
    ComboBoardObject& combo = booster.type == BoosterType::ROCKET ? spawner->SpawnRandomRocket(onTile)
                              : booster.type == BoosterType::BARREL
                                  ? spawner->SpawnBarrel(onTile)
                                  : spawner->SpawnStorm(onTile, spawner->GetRandomStormTypeInThisLevel());
    combo.PopIn(2.5f, 0.4f, EaseType::IN_OUT_BACK);
    ShowEffect<BoosterCreationParticles>(onTile.position, booster.fromAd);
    // A block has gone and a combo has come, so block groups and combo glows have to be worked out
    // again.
    MarkGroups();
}

int GameBoard::GetRemainingBoostersCount() const
{
    return static_cast<int>(std::ranges::count_if(playableTiles, &BoardTile::GetComboObject));
}

bool GameBoard::IsThereStarBooster() const
{
    return std::ranges::any_of(playableTiles, &BoardTile::GetObject<BoardObject_Storm>);
}

int GameBoard::GetScoreFromRemainingBoosters() const
{
    int score = 0;
    for (const BoardTile* tile : TilesWhere(BoardTile::HoldsCombo)) {
        score += tile->GetComboObject()->Score();
    }
    return score;
}

int GameBoard::GetScoreFromRemainingMoves() const
{
    return referee->AvailableMoves() * Scores::MOVES_LEFT;
}

double GameBoard::GetMovesSequenceTime() const
{
    // With 5 moves this is 2.5 seconds. The last routine starts at 1.2, which leaves 1.3 for its
    // trail and the new combo.
    return referee->AvailableMoves() * MOVES_SEQUENCE_ITERATION_TIME + 1.0;
}

void GameBoard::ActivateRemainingMoves()
{
    // Read once, since the routines lower the referee's count as they run.
    const int moves = referee->AvailableMoves();
    if (moves == 0 || movesSequenceInterrupted) {
        return;
    }
    BlockInputFor(GetMovesSequenceTime());
    for (int move = 0; move < moves; ++move) {
        Run(SpawnRemainingMovesObject(move * MOVES_SEQUENCE_ITERATION_TIME));
    }
}

// The interruption is checked after both waits. A move is spent before a block is looked for, so
// it is gone even if no unclaimed block is left or the flight is cut short.
Routine GameBoard::SpawnRemainingMovesObject(double delay)
{
    co_await Wait::Seconds(delay);
    if (movesSequenceInterrupted) {
        co_return;
    }
    referee->SetAvailableMoves(referee->AvailableMoves() - 1);
    const auto candidates =
        TilesWhere([](const BoardTile& tile) { return tile.GetBlock() && !tile.GetBlock()->isClaimed; });
    if (candidates.empty()) {
        co_return;
    }
    // The block keeps its tile until the trail lands, so that no fill can take the tile and a skip leaves no hole.
    const Ref<BoardObject_Block> block = Random::Rules().Pick(candidates)->GetBlock();
    // The next routine starts 0.3 seconds later and skips claimed blocks, so two trails do not aim
    // at the same one.
    block->isClaimed = true;
    ShowEffect<MovesTrail>(referee->MovesCounterPosition(), block->CurrentTile()->position);

    co_await Wait::Seconds(MovesTrail::FLIGHT_TIME);
    if (movesSequenceInterrupted || block->IsDead()) {
        co_return;
    }
    // The tile is asked for again after the flight, and before the block is destroyed.
    BoardTile& tile = *block->CurrentTile();
    DestroyBoardObject(*block, false, 0);
    ComboBoardObject& combo =
        Random::Rules().Value() > 0.5f ? spawner->SpawnRandomRocket(tile) : spawner->SpawnBarrel(tile);
    combo.isSpawnedByCombo = true;
    combo.isSpawnedFromMovesSequence = true;
    combo.PopIn(0, 0.8f, EaseType::MOVES_COMBO_SPAWN);
    ShowEffect<MovesItemCreationParticles>(tile.position);
    PlaySound(FxType::MOVES_COMBO_SPAWN);
    MarkGroups();
}

void GameBoard::ActivateRemainingBoosters()
{
    BlockInputFor(REMAINING_BOOSTERS_TIME);
    const auto comboTiles = TilesWhere(BoardTile::HoldsCombo);
    for (double place = 0; const BoardTile* tile : comboTiles) {
        ComboBoardObject& combo = *tile->GetComboObject();
        combo.isSpawnedFromMovesSequence = true;
        // Four combos are hit at 0, 0.375, 0.75 and 1.125 seconds. Dividing by the count keeps the
        // last hit inside the input lock.
        combo.ScheduleHit(REMAINING_BOOSTERS_TIME * place++ / static_cast<double>(comboTiles.size()), HitType::PLAYER);
    }
}
