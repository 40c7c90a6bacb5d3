/*
 * Turns a click into a move and refills the columns afterwards. A clicked combo goes off alone or
 * joins its neighbours, while a block needs a group of at least two, which is either cleared or
 * merged into a combo. The chain member carries the group from the click handler to the methods
 * that use it up. Each of them schedules fills through EventMgr, and Fill then lets objects drop
 * before new blocks come in from above.
 */
#include "board/BoardAssets.h"
#include "board/GameBoard.h"
#include "board/ObjectSpawner.h"
#include "board/events/EventMgr.h"
#include "board/objects/BoardObject_Block.h"
#include "board/objects/ComboBoardObject.h"
#include "core/input/Controls.h"
#include "core/screen/TransformUtils.h"

namespace {

/// Where an object on the tile would come to rest; null if it cannot fall.
BoardTile* GetFirstFreeTileBelow(const BoardTile& tile)
{
    // Only an unbroken run of empty tiles counts: with two empty tiles and then an object below,
    // the second empty one is returned.
    BoardTile* free = nullptr;
    for (BoardTile* next = tile.playableNeighbourBelow; next && BoardTile::IsEmpty(*next);
         next = next->playableNeighbourBelow) {
        free = next;
    }
    return free;
}

} // namespace

BoardTile* GameBoard::GetClickedTile()
{
    return TileUnder(Controls::Instance->TouchWorldPosition());
}

bool GameBoard::ClickBoard()
{
    BoardTile* tile = GetClickedTile();
    return tile && ClickTile(*tile);
}

bool GameBoard::ClickTile(BoardTile& tile)
{
    BoardObject* object = tile.GetBoardObject();
    if (!object) {
        return false;
    }
    if (object->IsComboObject()) {
        ComboClicked(tile);
        moveStarted = true;
    } else {
        // A combo click is always a move, but a block click only if the block has a partner.
        // OnInputUnlocked reads this flag to run the steps that end a move.
        moveStarted = BlockObjectClicked(tile);
    }
    if (!moveStarted) {
        object->Shake();
    }
    return moveStarted;
}

void GameBoard::ClickCubeTutorial()
{
    // Goes past ClickTile, so moveStarted is left as it was and the click alone does not bring on
    // the steps that end a move.
    BlockObjectClicked(TileAt(GRID_SIZE / 2, GRID_SIZE / 2));
}

void GameBoard::ComboClicked(BoardTile& tile)
{
    chain.ClearVisited();
    chain.FindComboChain(tile);
    if (chain.Length() == 1) {
        BlockInputFor(0.1);
        tile.GetBoardObject()->ScheduleHit(0, HitType::PLAYER);
    } else {
        // JoinCompleted wakes after the same 0.3 seconds and takes a longer lock.
        BlockInputFor(0.3);
        JoinCombo(tile);
    }
}

bool GameBoard::BlockObjectClicked(BoardTile& tile)
{
    chain.ClearVisited();
    chain.FindChain(tile);
    // Obstacles and single blocks end here, before anything has changed.
    if (chain.Length() < 2) {
        return false;
    }
    // Has to come before the group is cleared or joined, while the clicked block is still there to
    // give its colour.
    InvokeOuterTiles(tile.GetBlock()->GetBlockColor());
    referee->AdvanceQuest(QuestType::BLOCKS, chain.Length(), TransformUtils::PercentToXY(50, 15), false);
    if (const BlockState state = BlockStateOfGroup(chain.Length()); state == BlockState::NORMAL) {
        ClearGroup();
    } else {
        JoinGroup(tile, state);
    }
    return true;
}

void GameBoard::InvokeOuterTiles(BlockColor color)
{
    std::vector<BoardTile*> outerTiles;
    for (const BoardTile* tile : chain.Tiles()) {
        for (const Direction side : {Direction::UP, Direction::LEFT, Direction::DOWN, Direction::RIGHT}) {
            BoardTile* outer = tile->GetPlayableNeighbourAt(side);
            // An object that touches several blocks of the group is told once, and the group's own
            // tiles are left out.
            if (outer && !chain.IsTileVisited(*outer) && std::ranges::count(outerTiles, outer) == 0) {
                outerTiles.push_back(outer);
            }
        }
    }
    for (const BoardTile* tile : outerTiles) {
        if (BoardObject* object = tile->GetBoardObject()) {
            object->OnNeighbourCleared(color);
        }
    }
}

void GameBoard::ClearGroup()
{
    // Slightly longer than the fill delay of 0.1, so input stays locked until the fills have been
    // started.
    BlockInputFor(0.15);
    for (const BoardTile* tile : chain.Tiles()) {
        Strike(*tile, 0, 0.1, HitType::PLAYER, 0);
    }
    PlaySound(FxType::BLOCK_BREAK_PLAYER);
}

void GameBoard::JoinGroup(BoardTile& onTile, BlockState state)
{
    BlockInputFor(0.4);
    // Read before the loop, which also gives up the clicked tile's own block.
    const ObjectType stormType = onTile.GetBlock()->GetStormType();
    for (const BoardTile* tile : chain.Tiles()) {
        BoardObject_Block& block = *tile->GetBlock();
        tile->HitOrangeCage(0);
        ReportBlock(block.Type(), *tile);
        block.MergeInto(onTile.position);
        // The object stays for a second so that the merge can be seen, though its place on the
        // board is given up for the new combo.
        DestroyBoardObject(block, false, 1);
        ScheduleFill(0.35, tile->ColumnID());
    }
    ComboBoardObject& combo = state == BlockState::ROCKET   ? spawner->SpawnRandomRocket(onTile)
                              : state == BlockState::BARREL ? spawner->SpawnBarrel(onTile)
                                                            : spawner->SpawnStorm(onTile, stormType);
    // Hidden until BlockJoinCompleted shows it. The combo holds its tile from now on, so the fill
    // at 0.35 seconds cannot drop a block there.
    combo.SetScale(0);
    Run(BlockJoinCompleted(combo));
}

Routine GameBoard::BlockJoinCompleted(Ref<ComboBoardObject> combo)
{
    co_await Wait::Seconds(0.3);
    // The combo can be destroyed during the wait. The Ref lets the routine still ask, and the
    // sound plays in either case.
    if (!combo->IsDead()) {
        combo->SetScale(1);
        combo->SpawnCreationParticles();
    }
    PlaySound(FxType::GAME_COMBO_JOIN, 0.5f);
    BlockInputFor(0.1);
}

void GameBoard::ScheduleFill(double delay, int column)
{
    EventMgr::Instance->Schedule_FillColumn(delay, column);
}

void GameBoard::Fill(int column)
{
    // Objects on the board have to drop first. New blocks would otherwise take the gaps above them
    // and be stuck there.
    ColumnStep(column);
    FillColumn(column, false);
}

void GameBoard::ColumnStep(int column)
{
    // Height 0 is the bottom row, and lower objects have to move first to make room. With objects
    // in rows 3 and 4 above empty rows 5 and 6, row 4 drops to 6 and then row 3 to 5. From the top
    // down, row 3 would find its way blocked.
    for (int height = 0; height < GRID_SIZE; ++height) {
        // Column numbers start at 1 and grid indices at 0.
        const BoardTile& tile = TileAt(column - 1, GRID_SIZE - 1 - height);
        BoardObject* object = tile.GetBoardObject();
        if (!tile.isPlayableTile || !object || object->IsImmovable()) {
            continue;
        }
        if (BoardTile* target = GetFirstFreeTileBelow(tile)) {
            const float time = 0.25f + 0.021f * static_cast<float>(height) + Random::Rules().Range(0.03f, 0.06f);
            TransferObject(*object, *target, time, 0, EaseType::INSIDE_BOARD);
        }
    }
}

BoardTile* GameBoard::GetLowestFreeTile(int column)
{
    // The top row is never playable, so this is where something dropped from above would land.
    return GetFirstFreeTileBelow(TileAt(column - 1, 0));
}

void GameBoard::FillColumn(int column, bool immediate)
{
    BoardTile* target = GetLowestFreeTile(column);
    float time = target ? 0.5f + 0.02f * static_cast<float>(target->yIndex) : 0;
    // Each new block takes the lowest free tile, so the next search ends one higher, and the loop
    // stops when the column is full.
    for (float place = 0; target; ++place, target = GetLowestFreeTile(column)) {
        BoardObject& block = spawner->SpawnRandomBlock(*target);
        time += Random::Rules().Range(0.01f, 0.015f);
        if (!immediate) {
            // New blocks start stacked one tile apart, in the order in which they will land.
            block.GetNode().SetPosition({target->position.x, TransformUtils::PercentToY(100) + place * TileSize()});
            // The start delays are 0, 0.033, 0.062 and 0.087 seconds for the first four blocks, so
            // the gaps shrink a little with each one.
            block.MoveTo(target->position, time, place * (0.035f - 0.002f * place), EaseType::SPAWN);
        }
    }
}
