/*
 * Plays the board's powers: a tapped user power becomes strikes on tiles or a shuffle, and the two
 * timed powers run as coroutines. The timed ones share one shape: pick the targets, fly an actor
 * in, charge it, start one small routine per target with a growing delay, wait for these, then fly
 * the actor out and hide it. Input is blocked anew at each stage, since one block covers just that
 * stage. With no targets a timed power ends before it shows anything.
 */
#include "board/BoardAssets.h"
#include "board/GameBoard.h"
#include "board/ObjectSpawner.h"
#include "board/effects/TimedPowerEffects.h"
#include "board/effects/UserPowerEffects.h"
#include "board/objects/BoardObject_Block.h"
#include "level/data/Scores.h"

namespace {

constexpr std::size_t MOST_BOLTS = 15;
constexpr double BOLT_INTERVAL = 0.15;
constexpr double DOT_INTERVAL = 0.12;
/// From the moment that a timed power charges up to its first shot.
constexpr double FIRST_SHOT_DELAY = 0.5;

// A tile without an object fails first, so the later tests may read the object. Tiles already
// selected by a booster are left out, as are combo objects.
bool IsBoltTarget(const BoardTile& tile)
{
    const BoardObject* object = tile.GetBoardObject();
    return object && !tile.selectedByBooster && !object->IsComboObject() && object->Kind() != ObjectKind::BIRD &&
           object->Kind() != ObjectKind::CLOCK_PART;
}

} // namespace

void GameBoard::SpawnUserPower(BoardTile& clickedTile, UserPowerType type)
{
    referee->RemoveUserPower(type);
    referee->AddScore(Scores::USER_POWER);
    // Drawn once per use and outside the loops, so that the strikes along a row or column carry
    // the same number.
    const int hitID = RandomHitID();
    switch (type) {
    case UserPowerType::WAND:
        BlockInputFor(2.7);
        ShowEffect<UserPowerWand>(clickedTile.position);
        Strike(clickedTile, UserPowerWand::HIT_TIME, 2.7, HitType::USER_POWER, hitID);
        break;
    case UserPowerType::BOOMERANG:
        BlockInputFor(1.5);
        ShowEffect<UserPowerBoomerang>(clickedTile.position);
        for (int x = 0; x < GRID_SIZE; ++x) {
            // Both times grow by 0.1 per column, so the sweep starts at column 0 whichever tile of
            // the row was tapped. Column 3 gets 0.3 and 0.6.
            Strike(TileAt(x, clickedTile.yIndex), x * 0.1, x * 0.1 + 0.3, HitType::USER_POWER, hitID);
        }
        break;
    case UserPowerType::BOWLING_BALL:
        BlockInputFor(1.2);
        ShowEffect<UserPowerBowlingBall>(Vec2(clickedTile.position.x, lastTileY));
        for (int y = 0; y < GRID_SIZE; ++y) {
            // Just the first time grows with y: for y = 5 it is 0.3 + 5 * 0.06 = 0.6, while the
            // second stays at 1.5.
            Strike(TileAt(clickedTile.xIndex, y), 0.3 + y * 0.06, 1.5, HitType::USER_POWER, hitID);
        }
        break;
    case UserPowerType::SHUFFLE: Run(ScheduleShuffle(0)); break;
    }
}

RoutineHandle GameBoard::SpawnHittingBolts()
{
    return Run(PlayHittingBolts());
}

Routine GameBoard::PlayHittingBolts()
{
    std::vector<Ref<BoardObject>> targets;
    for (const BoardTile* tile : TilesWhere(IsBoltTarget)) {
        targets.emplace_back(tile->GetBoardObject());
    }
    if (targets.empty()) {
        co_return;
    }
    // Shuffling must come before the cut, or the bolts would favour the tiles that are listed
    // first. The minimum keeps the resize from adding empty references when there are fewer
    // targets than bolts.
    Random::Rules().Shuffle(targets);
    targets.resize(std::min(targets.size(), MOST_BOLTS));
    hittingBolt->FlyIn();
    BlockInputFor(1.1);
    co_await Wait::Seconds(1);

    hittingBolt->Charge();
    double delay = FIRST_SHOT_DELAY;
    for (const Ref<BoardObject>& target : targets) {
        Run(SpawnHittingBolt(delay, target));
        delay += BOLT_INTERVAL;
    }
    // After the loop the delay is one interval past the last shot. With 15 targets it is 0.5 + 15
    // * 0.15 = 2.75, so the wait is 3.95 seconds and the last shot leaves at 2.6.
    BlockInputFor(delay + 1.2);
    co_await Wait::Seconds(delay + 1.2);

    hittingBolt->FlyOut();
    BlockInputFor(1);
    CheckMovePossibility();
    co_await Wait::Seconds(1);
    hittingBolt->Hide();
}

Routine GameBoard::SpawnHittingBolt(double delay, Ref<BoardObject> objectToHit)
{
    co_await Wait::Seconds(delay);
    PlaySound(FxType::STORM_ELECTRIC_ITEM);
    ShowEffect<HittingBoltBullet>(hittingBolt->GetNode().Position(), objectToHit->CurrentTile()->position);
    co_await Wait::Seconds(HittingBoltBullet::FLIGHT_TIME);
    PlaySound(FxType::STORM_ELECTRIC_ITEM);
    // Something else may destroy the target while the bolt flies; then the sounds and the bullet
    // have played, but nothing is struck.
    if (!objectToHit->IsDead()) {
        Strike(*objectToHit->CurrentTile(), 0, 0.1, HitType::ROCKET, 0);
    }
}

RoutineHandle GameBoard::SpawnColoringCookie()
{
    return Run(PlayColoringCookie());
}

Routine GameBoard::PlayColoringCookie()
{
    const auto firstBlock = std::ranges::find_if(playableTiles, &BoardTile::GetBlock);
    if (firstBlock == playableTiles.end()) {
        co_return;
    }
    // The colour to replace is that of the first block in tile order, not a random one.
    const BlockColor oldColor = (*firstBlock)->GetBlock()->GetBlockColor();
    std::vector<BlockColor> otherColors = spawner->AvailableBlockColors();
    // Without this the cookie could pick the colour that the blocks already have.
    std::erase(otherColors, oldColor);
    std::vector<Ref<BoardObject_Block>> blocks;
    for (const BoardTile* tile : playableTiles) {
        if (!tile->selectedByBooster && tile->HasBlockWithColor(oldColor)) {
            blocks.emplace_back(tile->GetBlock());
        }
    }
    // The first block may itself be selected by a booster, so the list can be empty although a
    // block was found. A level with a single colour leaves nothing to change to.
    if (blocks.empty() || otherColors.empty()) {
        co_return;
    }
    const BlockColor newColor = Random::Rules().Pick(otherColors);
    coloringCookie->SetColor(newColor);
    coloringCookie->FlyIn();
    BlockInputFor(1);
    co_await Wait::Seconds(1);

    coloringCookie->Charge();
    double delay = FIRST_SHOT_DELAY;
    // Set to the full number before the dots start, because each dot takes one off after it has
    // recoloured its block. Zero therefore means that the last colour has landed.
    cookieDotsFlying = static_cast<int>(blocks.size());
    for (const Ref<BoardObject_Block>& block : blocks) {
        Run(SpawnCookieDot(delay, block, newColor));
        delay += DOT_INTERVAL;
    }
    BlockInputFor(delay + 1.5);
    co_await Wait::Seconds(delay + 1.5);
    if (cookieDotsFlying > 0) {
        // Long frames have held up the last shots, and the hints must follow the colours that they bring.
        BlockInputFor(1);
        co_await Wait::Until([this] { return cookieDotsFlying == 0; });
    }

    coloringCookie->FlyOut();
    // Chains depend on the colours, so they are marked after the last dot and before the search
    // for moves.
    MarkBlockChains();
    CheckMovePossibility();
    BlockInputFor(1);
    co_await Wait::Seconds(1);
    coloringCookie->Hide();
}

Routine GameBoard::SpawnCookieDot(double delay, Ref<BoardObject_Block> block, BlockColor newColor)
{
    co_await Wait::Seconds(delay);
    PlaySound(FxType::SPLASH);
    ShowEffect<ColoringCookieDot>(coloringCookie->GetNode().Position(), block->CurrentTile()->position, newColor);
    co_await Wait::Seconds(ColoringCookieDot::FLIGHT_TIME);
    PlaySound(FxType::SPLASH_POP);
    block->ChangeBlockColor(newColor);
    --cookieDotsFlying;
}
