/*
 * Decides when the board is at rest and what happens then. Effects call BlockInputFor, and
 * LateUpdate lets the lock run out, raises the unlock event and, after a player's move, spreads
 * quicksand and updates the lightbulbs before it checks whether a shuffle is needed. The marking
 * methods regroup blocks and combos after a change. They reuse the same chain member as the click
 * handlers, so calling them in the middle of a loop over chain.Tiles() would change the tiles
 * being looped over.
 */
#include "board/BoardAssets.h"
#include "board/GameBoard.h"
#include "board/ObjectSpawner.h"
#include "board/ShuffleManager.h"
#include "board/events/EventMgr.h"
#include "board/objects/BoardObject_Block.h"
#include "board/objects/ComboBoardObject.h"
#include "board/objects/Obstacles.h"
#include "engine/input/Input.h"
#include "level/data/LevelData.h"

namespace {

// With 4 or fewer occupied tiles the quicksand stays as it is.
constexpr std::size_t FEWEST_OBJECTS_FOR_QUICKSAND = 5;
constexpr std::size_t DEVELOPER_STORM_TILE = 35;

/// Quicksand takes a block before an empty tile, and the one below it before any other.
BoardTile* FindQuicksandTarget(const BoardTile& quicksand)
{
    BoardTile* below = quicksand.GetPlayableNeighbourAt(Direction::DOWN);
    // The order is: a block below, a block on another side, an empty tile below, an empty tile on
    // another side. Null means that this quicksand cannot grow.
    for (const BoardTile::Test wanted : {BoardTile::HoldsBlock, BoardTile::IsEmpty}) {
        if (BoardTile* target = below && wanted(*below) ? below : quicksand.GetRandomNeighbour(wanted)) {
            return target;
        }
    }
    return nullptr;
}

} // namespace

void GameBoard::BlockInputFor(double delay)
{
    const double until = Time::Now() + delay;
    // A lock can only get longer: if it ends at 10.5, a call at 10.0 for 0.1 seconds changes
    // nothing.
    lockedUntil = std::max(lockedUntil.value_or(until), until);
}

// More than the input lock counts here: pending events, running routines and moving objects also
// keep the board busy, as does an unlock that LateUpdate has yet to handle.
bool GameBoard::IsBusy() const
{
    return lockedUntil || inputUnlocked || activationSequence || EventMgr::Instance->HasEvents() ||
           std::ranges::any_of(routines, &RoutineHandle::IsRunning) ||
           std::ranges::any_of(knownObjects,
                               [](const BoardObject* object) { return object->IsSpawned() && object->IsInMotion(); });
}

// Locks expire after this frame's tweens and routines, which may extend them.
void GameBoard::LateUpdate()
{
    if (!levelData) {
        return;
    }
    boardIconMoveGlobalDelay = std::max(0.0f, boardIconMoveGlobalDelay - Time::Delta());
    // Comes before the lock is tested, so that a combo set off in this frame can hold the input.
    StepActivationSequence();
    // The comparison is strict, so a lock of 0 seconds lasts through the frame that sets it.
    if (lockedUntil && *lockedUntil < Time::Now()) {
        lockedUntil.reset();
        inputUnlocked = true;
    }
    // If a sequence is still running, the flag stays set and the unlock is handled once the
    // sequence has ended.
    if (inputUnlocked && !activationSequence) {
        inputUnlocked = false;
        InputUnlockedEvent.Raise();
        OnInputUnlocked();
        if (!referee->GameFinished()) {
            // Comes after the quicksand, which may have swallowed a block of the last possible
            // move.
            CheckMovePossibility();
        }
    }
    HandleDeveloperKeys();
}

void GameBoard::HandleDeveloperKeys()
{
    if (Input::KeyWentDown(platform::Key::B) && playableTiles.size() > DEVELOPER_STORM_TILE) {
        SpawnCombo_Storm(*playableTiles[DEVELOPER_STORM_TILE], ObjectType::OBJECT_STORM_NORMAL, StormType::BIG);
    }
    if (Input::KeyWentDown(platform::Key::X)) {
        SpawnColoringCookie();
    }
    if (Input::KeyWentDown(platform::Key::F6)) {
        SpawnHittingBolts();
    }
}

void GameBoard::OnInputUnlocked()
{
    // Input can unlock several times in one move, and the quicksand's own lock causes one more.
    // Clearing the flag here makes the steps below run once per move.
    if (!std::exchange(moveStarted, false)) {
        return;
    }
    // Quicksand rests after a move that destroyed some. The exchange comes first, so the flag is
    // cleared whether or not the level has quicksand.
    if (!std::exchange(quicksandDestroyed, false) && levelData->isQuicksandPresent) {
        SpreadQuicksand();
    }
    if (levelData->isLightbulbPresent) {
        ToggleLightbulbs();
    }
}

void GameBoard::SpreadQuicksand()
{
    BlockInputFor(0.1);
    if (TilesWhere(BoardTile::IsOccupied).size() < FEWEST_OBJECTS_FOR_QUICKSAND) {
        return;
    }
    // The search goes from the bottom row up and from left to right, and stops at the first
    // quicksand that finds a target, so at most one tile is gained per move.
    for (int y = GRID_SIZE - 1; y >= 0; --y) {
        for (int x = 0; x < GRID_SIZE; ++x) {
            const BoardTile& tile = TileAt(x, y);
            if (BoardTile* target = tile.GetObject<BoardObject_Quicksand>() ? FindQuicksandTarget(tile) : nullptr) {
                GrowQuicksand(*target);
                return;
            }
        }
    }
}

void GameBoard::GrowQuicksand(BoardTile& tile)
{
    if (BoardObject* swallowed = tile.GetBoardObject()) {
        swallowed->ScaleTo(0, 0.5f, 0, EaseType::IN_OUT_BACK);
        DestroyBoardObject(*swallowed, false, 0.5);
    }
    auto& quicksand = *spawner->SpawnObject(tile, ObjectType::OBJECT_QUICKSAND).As<BoardObject_Quicksand>();
    quicksand.PopIn(0, 0.4f, EaseType::IN_OUT_BACK);
    quicksand.PlayCreationParticles();
    PlaySound(FxType::QUICKSAND_SPREAD);
    referee->IncreaseQuicksandCount();
    // Quicksand takes blocks or empty tiles, not combos, so the combo glows need no update.
    MarkBlockChains();
}

void GameBoard::ToggleLightbulbs()
{
    bool anyWentOut = false;
    for (const BoardTile* tile : playableTiles) {
        if (auto* bulb = tile->GetObject<BoardObject_Lightbulb>()) {
            // The operator does not short-circuit, so each bulb gets its EndMove even after one
            // has gone out.
            anyWentOut |= bulb->EndMove();
        }
    }
    if (anyWentOut) {
        PlaySound(FxType::LIGHTBULB_OFF);
    }
}

void GameBoard::OnTVObjectActivated(const BoardObject_TV& tv)
{
    const auto group = TilesWhere([&tv](const BoardTile& tile) {
        const auto* other = tile.GetObject<BoardObject_TV>();
        return other && other->tvGroupID == tv.tvGroupID;
    });
    // The group goes all together: while one of its members is still off, nothing happens.
    if (!std::ranges::all_of(group, &BoardObject_TV::IsOn, &BoardTile::GetObject<BoardObject_TV>)) {
        return;
    }
    BlockInputFor(0.3);
    for (const BoardTile* tile : group) {
        DestroyBoardObject(*tile->GetBoardObject(), true, 0);
        ScheduleFill(0.1, tile->ColumnID());
    }
    PlaySound(FxType::TV_OFF);
}

void GameBoard::MarkGroups()
{
    MarkBlockChains();
    MarkComboGlows();
}

void GameBoard::MarkBlockChains()
{
    // Cleared once for the whole pass and not for each start, so that tiles already put in a group
    // stay marked as visited.
    chain.ClearVisited();
    for (BoardTile* start : playableTiles) {
        chain.FindChain(*start);
        for (const BoardTile* tile : chain.Tiles()) {
            tile->GetBlock()->SetState(BlockStateOfGroup(chain.Length()));
        }
    }
}

void GameBoard::MarkComboGlows()
{
    chain.ClearVisited();
    for (BoardTile* start : playableTiles) {
        chain.FindComboChain(*start);
        for (const BoardTile* tile : chain.Tiles()) {
            // A combo on its own has a chain of 1, which switches off a glow left from an earlier
            // neighbour.
            tile->GetComboObject()->ToggleComboGlow(chain.Length() > 1);
        }
    }
}

void GameBoard::CheckMovePossibility()
{
    // The pending flag keeps a second unlock during the half-second wait from starting another
    // shuffle.
    if (!shufflePending && !shuffleManager->IsBlockMovePossible() && shuffleManager->IsShufflePossible()) {
        shufflePending = true;
        Run(ScheduleShuffle(0.5));
    }
}

Routine GameBoard::ScheduleShuffle(double delay)
{
    co_await Wait::Seconds(delay);
    const bool playable = shuffleManager->Shuffle();
    // Shuffling moves the blocks, so their old group marks no longer hold, even when the level is
    // about to be lost.
    MarkGroups();
    if (!playable) {
        referee->LoseLevel();
    }
    shufflePending = false;
}
