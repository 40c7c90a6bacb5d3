/*
 * Merges a chain of touching combos into one stronger effect. JoinCombo works out the type from
 * the chain, pulls the combos onto the clicked tile and starts JoinCompleted, which waits for the
 * merge and then hands over to a storm, a double rocket, a double sunburst or a rocket sunburst.
 * The input lock is passed along the same way: each stage takes its own before the previous one is
 * due to end.
 */
#include "board/GameBoard.h"
#include "board/effects/ComboEffects.h"
#include "board/objects/ComboBoardObject.h"
#include "level/data/Scores.h"

namespace {

// Counted in steps to each side, so the blast covers a square of up to 7 by 7 tiles.
constexpr int DOUBLE_SUNBURST_REACH = 3;

} // namespace

// The strongest pairing wins and further combos add nothing: three barrels and a rocket make a
// DOUBLE_SUNBURST, and a storm with a rocket and a barrel makes STORM_SUNBURSTS. The chain must
// hold at least two combos, because a lone one would still be given a pair's type.
JoinedComboData GameBoard::GetComboType(const std::vector<BoardTile*>& comboTiles)
{
    const auto storms = std::ranges::count_if(comboTiles, &BoardTile::GetObject<BoardObject_Storm>);
    const auto barrels = std::ranges::count_if(comboTiles, &BoardTile::GetObject<BoardObject_Barrel>);
    if (storms == 0) {
        if (barrels == 0) {
            return {JoinedComboType::DOUBLE_ROCKET};
        }
        return {barrels == 1 ? JoinedComboType::ROCKET_SUNBURST : JoinedComboType::DOUBLE_SUNBURST};
    }
    // There is at least one storm here, so the search finds one. If several are joined, the first
    // in the chain gives the type.
    const BoardTile* firstStorm = *std::ranges::find_if(comboTiles, &BoardTile::GetObject<BoardObject_Storm>);
    const ObjectType stormType = firstStorm->GetBoardObject()->Type();
    if (storms > 1) {
        return {JoinedComboType::STORM_BIG, stormType};
    }
    return {barrels == 0 ? JoinedComboType::STORM_ROCKETS : JoinedComboType::STORM_SUNBURSTS, stormType};
}

void GameBoard::JoinCombo(BoardTile& onTile)
{
    // The type has to be read before the loop, which gives up the combos it is based on.
    const JoinedComboData comboData = GetComboType(chain.Tiles());
    for (const BoardTile* tile : chain.Tiles()) {
        ComboBoardObject& combo = *tile->GetComboObject();
        tile->HitOrangeCage(0);
        combo.ToggleComboGlow(false);
        combo.ScaleTo(0, 0.5f, 0, EaseType::NORMAL);
        combo.MoveTo(onTile.position, 0.5f, 0, EaseType::IN_OUT_BACK);
        // The delay lets the half-second shrink and move finish before the object goes.
        DestroyBoardObject(combo, false, 2.0);
        ScheduleFill(0.25, tile->ColumnID());
    }
    Run(JoinCompleted(comboData, &onTile));
}

// The data is passed by value, since JoinCombo has returned and its local copy is gone when the
// wait ends.
Routine GameBoard::JoinCompleted(JoinedComboData comboData, BoardTile* onTile)
{
    co_await Wait::Seconds(0.3);
    const auto storm = [&](double lock, StormType type) {
        BlockInputFor(lock);
        SpawnCombo_Storm(*onTile, comboData.stormType, type);
    };
    switch (comboData.type) {
    case JoinedComboType::DOUBLE_ROCKET: Run(SpawnCombo_DoubleRocket(onTile)); break;
    case JoinedComboType::DOUBLE_SUNBURST: Run(SpawnCombo_DoubleSunBurst(onTile)); break;
    case JoinedComboType::ROCKET_SUNBURST: Run(SpawnCombo_RocketSunBurst(onTile)); break;
    // These locks reach past the 3 seconds before a storm's combos start to go off. From then on
    // StepActivationSequence holds the input itself.
    case JoinedComboType::STORM_ROCKETS: storm(4.8, StormType::ROCKETS); break;
    case JoinedComboType::STORM_SUNBURSTS: storm(4.8, StormType::SUNBURSTS); break;
    // The lock covers the fills that SweepBoard schedules at 4.0 seconds.
    case JoinedComboType::STORM_BIG: storm(4.6, StormType::BIG); break;
    }
}

Routine GameBoard::SpawnCombo_DoubleRocket(BoardTile* onTile)
{
    BlockInputFor(1.5);
    ShowEffect<DoubleRocketInitialAnimation>(onTile->position);
    co_await Wait::Seconds(1.0);
    referee->AdvanceQuest(QuestType::ROCKETS, 2, onTile->position, true);
    // The row and the column have separate ids, so they count as two blows. Both of them strike
    // the tile where they cross.
    SpawnCombo_Rocket(*onTile, true, RandomHitID());
    SpawnCombo_Rocket(*onTile, false, RandomHitID());
}

Routine GameBoard::SpawnCombo_DoubleSunBurst(BoardTile* onTile)
{
    BlockInputFor(2.2);
    ShowEffect<BarrelShakeAnimation>(onTile->position);
    co_await Wait::Seconds(1.0);
    // Extends the lock to 2.5 seconds from the start, past the fills, which are due at 2.2.
    BlockInputFor(1.5);
    const int hitID = RandomHitID();
    for (const BoardTile* tile : playableTiles) {
        // The larger of the two offsets counts, which makes the area square: 3 across and 2 down
        // is 3 steps and is hit, 4 across in the same row is not.
        const int steps = std::max(std::abs(tile->xIndex - onTile->xIndex), std::abs(tile->yIndex - onTile->yIndex));
        if (steps <= DOUBLE_SUNBURST_REACH) {
            Strike(*tile, 1.0, 1.2, HitType::BARREL, hitID);
        }
    }
    referee->AddScore(Scores::ROCKET_SUNBURST);
}

Routine GameBoard::SpawnCombo_RocketSunBurst(BoardTile* onTile)
{
    BlockInputFor(2.1);
    ShowEffect<RocketSunBurstInitialAnimation>(onTile->position);
    referee->AdvanceQuest(QuestType::ROCKET_BARREL, 1, onTile->position, true);
    co_await Wait::Seconds(1.6);
    BlockInputFor(1.0);
    // Unlike the double rocket, all the lines share one id, although rows and columns cross on the
    // tiles around the centre.
    const int hitID = RandomHitID();
    const auto fireThree = [&](Direction before, Direction after, bool horizontal) {
        for (BoardTile* tile : {onTile->GetNeighbourAt(before), onTile, onTile->GetNeighbourAt(after)}) {
            // At the edge of the grid a neighbour can be missing, so a corner fires two rows and
            // two columns instead of three each.
            if (tile) {
                SpawnCombo_Rocket(*tile, horizontal, hitID);
            }
        }
    };
    fireThree(Direction::UP, Direction::DOWN, true);
    fireThree(Direction::LEFT, Direction::RIGHT, false);
    referee->AddScore(Scores::ROCKET_SUNBURST);
}
