/*
 * Carries out what rockets, barrels and storms do to the board. Rockets and sunbursts schedule
 * hits and column fills right away, while a storm either sweeps the whole board or drains the
 * blocks that match its type. Storms of rockets or sunbursts also turn those blocks into combos,
 * which SpawnObjectFromStorm collects in activationSequenceObjects. StepActivationSequence, run
 * from LateUpdate, then sets them off one at a time. Delays count from the call, so hits, spawns
 * and fills that share a tile depend on their numbers staying in order.
 */
#include "board/GameBoard.h"
#include "board/ObjectSpawner.h"
#include "board/effects/ComboEffects.h"
#include "board/effects/StormEffects.h"
#include "board/events/EventMgr.h"
#include "board/objects/BoardObject_Block.h"
#include "board/objects/ComboBoardObject.h"
#include "level/data/Scores.h"

namespace {

constexpr int HIT_ID_RANGE = 9'999'999;
/// The time that a rocket takes to cross a tile.
constexpr double ROCKET_STEP = 0.055;

/// The time over which a storm sends out its lines.
float DrainSpread(std::size_t targets)
{
    // The spread is shared out among the targets, so more of them means a quicker fire: 5 lines
    // leave 0.18 seconds apart, 9 about 0.11 and 10 only 0.08.
    if (targets <= 5) {
        return 0.9f;
    }
    return targets <= 9 ? 1.0f : 0.8f;
}

} // namespace

// Callers draw one number per blow and pass it to all the hits of that blow.
int GameBoard::RandomHitID()
{
    return Random::Rules().Range(-HIT_ID_RANGE, HIT_ID_RANGE);
}

void GameBoard::Strike(const BoardTile& tile, double hitDelay, double fillDelay, HitType hitType, int hitID)
{
    // An empty tile gets neither a hit nor a fill.
    if (BoardObject* object = tile.GetBoardObject()) {
        object->ScheduleHit(hitDelay, hitType, hitID);
        ScheduleFill(fillDelay, tile.ColumnID());
    }
}

void GameBoard::SpawnCombo_Rocket(BoardTile& onTile, bool horizontal, int hitID)
{
    BlockInputFor(0.4);
    ShowEffect<RocketBulletAnimation>(onTile.position, horizontal ? Direction::LEFT : Direction::UP);
    ShowEffect<RocketBulletAnimation>(onTile.position, horizontal ? Direction::RIGHT : Direction::DOWN);
    for (int index = 0; index < GRID_SIZE; ++index) {
        const BoardTile& tile = horizontal ? TileAt(index, onTile.yIndex) : TileAt(onTile.xIndex, index);
        const int distance = std::abs(index - (horizontal ? onTile.xIndex : onTile.yIndex));
        // The hit travels outwards: a tile 3 steps away is hit at 0.165 seconds and its column
        // fills at 0.76. The fill has to stay behind the hit, or the column would settle before
        // the rocket has passed.
        Strike(tile, distance * ROCKET_STEP, 0.7 + 0.02 * distance, HitType::ROCKET, hitID);
    }
}

void GameBoard::SpawnCombo_SunBurst(BoardTile& onTile)
{
    BlockInputFor(0.4);
    ShowEffect<BarrelBlowAnimation>(onTile.position);
    const int hitID = RandomHitID();
    // While a storm's barrels are going off in turn, the columns wait twice as long before they
    // fill.
    const double fillDelay = activationSequence && activationSequence->ofBarrels ? 0.5 : 0.25;
    const auto blast = [&](const BoardTile* tile) {
        if (BoardObject* object = tile->GetBoardObject()) {
            object->ScheduleHit(0.1, HitType::BARREL, hitID);
        }
        // Unlike Strike, this asks for a fill even where the tile is empty.
        ScheduleFill(fillDelay, tile->ColumnID());
    };
    std::ranges::for_each(onTile.AllNeighbours(), blast);
    blast(&onTile);
}

void GameBoard::SpawnCombo_Storm(BoardTile& onTile, ObjectType stormObjectType, StormType type)
{
    if (type == StormType::ROCKETS || type == StormType::BIG) {
        const QuestType quest = type == StormType::BIG ? QuestType::DOUBLE_STAR : QuestType::STAR_ROCKET;
        referee->AdvanceQuest(quest, 1, onTile.position, true);
    }
    ScheduleFill(3.0, onTile.ColumnID());
    if (type == StormType::BIG) {
        SweepBoard(RandomHitID());
    } else {
        DrainBlocks(onTile, stormObjectType, type, RandomHitID());
    }
    if (type == StormType::ROCKETS || type == StormType::SUNBURSTS) {
        // The wait has to outlast the drain lines. StepActivationSequence ends the sequence at the
        // first step that finds no combos, so those that arrive later would not be set off by it.
        activationSequence = {Time::Now() + 3.0, type == StormType::SUNBURSTS};
    }
    Run(PlayStorm(&onTile, stormObjectType, type));
}

Routine GameBoard::PlayStorm(BoardTile* onTile, ObjectType stormObjectType, StormType type)
{
    // A counter and not a flag, since storms can overlap. Each one counts for 4.1 seconds.
    ++activeStorms;
    co_await Wait::Seconds(0.1);
    ShowEffect<StormInitialAnimation>(onTile->position, stormObjectType, type);
    referee->AddScore(Scores::STORM_BIG);
    co_await Wait::Seconds(4);
    --activeStorms;
}

void GameBoard::SweepBoard(int hitID)
{
    constexpr int CENTRE = GRID_SIZE / 2;
    for (const BoardTile* tile : TilesWhere(BoardTile::IsOccupied)) {
        const float distance = glm::length(Vec2(tile->xIndex - CENTRE, tile->yIndex - CENTRE));
        // The sweep runs outwards from the centre: a tile 3 across and 4 down is at distance 5 and
        // goes between 3.1 and 3.3 seconds.
        const double delay = 2.6 + 0.1 * distance + Random::Rules().Range(0.0f, 0.2f);
        ScheduleFill(4.0, tile->ColumnID());
        if (ComboBoardObject* combo = tile->GetComboObject()) {
            tile->HitOrangeCage(delay - 0.05);
            // Combos are destroyed instead of hit, as a hit is what sets a combo off.
            DestroyBoardObject(*combo, false, delay);
        } else {
            tile->GetBoardObject()->ScheduleHit(delay, HitType::STORM, hitID);
        }
    }
}

void GameBoard::DrainBlocks(const BoardTile& stormTile, ObjectType stormObjectType, StormType type, int hitID)
{
    auto targets = TilesWhere([stormObjectType](const BoardTile& tile) {
        return tile.GetBlock() && tile.GetBlock()->GetStormType() == stormObjectType;
    });
    Random::Rules().Shuffle(targets);
    for (float place = 0; BoardTile * tile : targets) {
        // With 6 targets the third line leaves after 2 * 1.0 / 6, about 0.33 seconds.
        const float sent = place++ * DrainSpread(targets.size()) / static_cast<float>(targets.size());
        const float reached = sent + DrainLine::REACH_TIME;
        ShowEffect<DrainLine>(stormTile.position, tile->position, sent, stormObjectType, type == StormType::NORMAL);
        BoardObject_Block& block = *tile->GetBlock();
        block.ShakeTime(4, reached);
        if (type == StormType::NORMAL) {
            // In a normal storm all blocks are hit together at 2.7 seconds, whenever their line
            // reached them.
            Strike(*tile, 2.7, 2.8, HitType::STORM, hitID);
            continue;
        }
        block.ScaleTo(0, 0.5f, reached, EaseType::IN_OUT_BACK);
        DestroyBoardObject(block, false, reached + 2.0);
        // The combo takes the tile when the line arrives, while the shrinking block lives on for 2
        // seconds. The block's type travels with the event so that it can still be reported then.
        EventMgr::Instance->Schedule_SpawnObjectFromStorm(reached, type, *tile, block.Type());
        // This puts off any other fill of the column, which would take the tile before the combo does.
        ScheduleFill(reached + 0.01, tile->ColumnID());
    }
}

void GameBoard::SpawnObjectFromStorm(StormType type, BoardTile& tile, ObjectType blockObjectType)
{
    tile.HitOrangeCage(0);
    ComboBoardObject& combo =
        type == StormType::ROCKETS ? spawner->SpawnRandomRocket(tile) : spawner->SpawnBarrel(tile);
    combo.isSpawnedByCombo = true;
    combo.PopIn(0, 0.5f, EaseType::IN_OUT_BACK);
    activationSequenceObjects.emplace_back(combo);
    ReportBlock(blockObjectType, tile);
}

void GameBoard::StepActivationSequence()
{
    if (!activationSequence || Time::Now() <= activationSequence->nextTime) {
        return;
    }
    // Waiting combos may have been destroyed by an earlier one's blast, so the dead are dropped
    // before the next is picked.
    std::erase_if(activationSequenceObjects, [](const BoardObject* combo) { return combo->IsDead(); });
    if (!activationSequenceObjects.empty()) {
        // The list is used from the back, so the combo that spawned last goes first.
        activationSequenceObjects.back()->ScheduleHit(0, HitType::PLAYER);
        activationSequenceObjects.pop_back();
        // The hit lands in the next frame. Until then the move must not seem over, however long this frame was.
        BlockInputFor(0);
        inputUnlocked = false;
    }
    activationSequence->nextTime = Time::Now() + 0.5 + Random::Rules().Range(-0.1f, 0.1f);
    // This also ends the sequence in the step that took the last combo. Otherwise the next one
    // comes 0.4 to 0.6 seconds later.
    if (activationSequenceObjects.empty()) {
        activationSequence.reset();
    }
}
