/*
 * Builds the grid from the level data, restarts it, and keeps track of the objects on it.
 * Initialize works in a fixed order: tiles are created, placed and linked, then the graphics are
 * added, and only then are objects spawned. Tiles stay for the life of the board, while objects
 * come from the pool and are known through one list, from which those in play are filtered on
 * demand. Cleared blocks are reported to the referee, which owns the objectives and the score.
 */
#include "board/GameBoard.h"

#include "board/BoardAssets.h"
#include "board/ObjectSpawner.h"
#include "board/ShuffleManager.h"
#include "board/effects/TimedPowerEffects.h"
#include "board/events/EventMgr.h"
#include "board/grid/BoardFrame.h"
#include "board/grid/BorderGenerator.h"
#include "board/objects/BoardObject_Clock.h"
#include "core/screen/ScreenUtils.h"
#include "core/screen/TransformUtils.h"
#include "core/util/Log.h"
#include "core/util/RegisterInstance.h"
#include "level/data/LevelData.h"

#include <stdexcept>

namespace {

constexpr Color GROUND_TINT{1, 196.0f / 255, 0, 1};
constexpr int LIFTED_GROUND_SORTING_ORDER = 24;
// Rows count from 0, so the bottom row of the grid is left out.
constexpr int LAST_PLAYABLE_ROW = GRID_SIZE - 2;

struct Link {
    int dx;
    int dy;
    Direction there;
    Direction back;
};

/// Links reach back to tiles already scanned. Their order is that of a barrel's hits.
constexpr Link LINKS[] = {{-1, 0, Direction::LEFT, Direction::RIGHT},
                          {0, -1, Direction::UP, Direction::DOWN},
                          {-1, -1, Direction::LEFT_UP, Direction::RIGHT_DOWN},
                          {-1, 1, Direction::LEFT_DOWN, Direction::RIGHT_UP}};

bool IsOnGrid(int x, int y)
{
    return x >= 0 && x < GRID_SIZE && y >= 0 && y < GRID_SIZE;
}

/// Half a tile if the tiles span an even number of columns or rows, which keeps them centred.
float CentringShift(const std::vector<BoardTile*>& tiles, int BoardTile::*index)
{
    // Columns 2 to 9 differ by 7, which is odd: they are eight columns, so the shift is half a
    // tile. The list must not be empty.
    const auto [first, last] = std::ranges::minmax(tiles, {}, index);
    return (last->*index - first->*index) % 2 == 1 ? TileSize() / 2 : 0;
}

} // namespace

void GameBoard::Build()
{
    Node& node = GetNode();
    node.Add<EventMgr>();
    spawner = node.Add<ObjectSpawner>();
    shuffleManager = node.Add<ShuffleManager>();
    tilesParent = node.AddChild("TILES");
    tilesParent->sortingOrder = GlobalAssets::OBJECTS_SORTING_ORDER;
    hittingBolt = node.AddChild("HittingBolt").Add<HittingBolt>();
    coloringCookie = node.AddChild("ColoringCookie").Add<ColoringCookie>();
}

void GameBoard::OnCreated()
{
    RegisterInstance(this);
}

// CreateTiles has to run first, as it checks every object's position and sets the indices that
// placing and linking use. The level data is kept by pointer and read again later.
void GameBoard::Initialize(const LevelData& data)
{
    Log::Info(typeid(*this), "Initializing GameBoard");
    levelData = &data;
    spawner->Initialize(data);
    CreateTiles();
    PlaceTiles();
    LinkTiles();
    if (Engine::Draws()) {
        AddBoardFrame(*tilesParent, tiles);
    }
    for (const ImportedObject& object : data.objects) {
        if (IsGroundType(object.type)) {
            AddBorderGraphic(TileAt(object.x, object.y), object.type);
        }
    }
    if (data.levelNumber >= BorderGenerator::FIRST_LEVEL) {
        BorderGenerator::GenerateBorders(*this);
    }
    SpawnObjectsAndPrepare();
}

void GameBoard::CreateTiles()
{
    for (const ImportedObject& object : levelData->objects) {
        // Every object is checked, not just the ground, so later lookups by an object's position
        // stay inside the array.
        if (!IsOnGrid(object.x, object.y)) {
            throw std::runtime_error("The level has an object outside the grid");
        }
        BoardTile& tile = TileAt(object.x, object.y);
        // The exchange returns the earlier value, so a tile with two playable ground objects is
        // still listed once.
        if (IsPlayableGroundType(object.type) && !std::exchange(tile.isPlayableTile, true)) {
            playableTiles.push_back(&tile);
        }
    }
    // PlaceTiles takes the minimum and maximum of this list, which an empty one does not have.
    if (playableTiles.empty()) {
        throw std::runtime_error("The level has no playable tile");
    }
    for (int index = 0; BoardTile & tile : tiles) {
        // The inverse of TileAt, which stores column after column: with a GRID_SIZE of 11, index
        // 25 is column 2, row 3.
        tile.xIndex = index / GRID_SIZE;
        tile.yIndex = index++ % GRID_SIZE;
    }
}

void GameBoard::PlaceTiles()
{
    const float size = TileSize();
    const Vec2 centre = TransformUtils::PercentToXY(50, ScreenUtils::BOARD_CENTER_Y_PCT);
    Vec2 origin = centre + Vec2(1 - GRID_SIZE, 1 + GRID_SIZE) * (size / 2);
    lastTileY = origin.y - LAST_PLAYABLE_ROW * size;
    // World height grows upwards and row numbers grow downwards, hence the minus sign for y.
    origin += Vec2(CentringShift(playableTiles, &BoardTile::xIndex), -CentringShift(playableTiles, &BoardTile::yIndex));
    for (BoardTile& tile : tiles) {
        tile.position = origin + Vec2(tile.xIndex, -tile.yIndex) * size;
    }
}

void GameBoard::LinkTiles()
{
    for (BoardTile& tile : tiles) {
        for (const Link& link : LINKS) {
            // Each pair is met once, from the tile scanned later, and is linked in both directions
            // there.
            if (IsOnGrid(tile.xIndex + link.dx, tile.yIndex + link.dy)) {
                BoardTile& other = TileAt(tile.xIndex + link.dx, tile.yIndex + link.dy);
                tile.AddNeighbour(link.there, other);
                other.AddNeighbour(link.back, tile);
            }
        }
        // Goes from the bottom up and overwrites, so the nearest playable tile remains and gaps
        // are skipped. For row 3 with playable rows 5 and 8 below, 8 is stored first and then
        // replaced by 5.
        for (int y = GRID_SIZE - 1; y > tile.yIndex; --y) {
            if (BoardTile& below = TileAt(tile.xIndex, y); below.isPlayableTile) {
                tile.playableNeighbourBelow = &below;
            }
        }
    }
}

void GameBoard::AddBorderGraphic(BoardTile& tile, ObjectType borderType)
{
    SpriteRenderer& piece = AddPicture(*tilesParent, PictureOf(borderType), TileSize());
    piece.color = GROUND_TINT;
    piece.GetNode().SetPosition(tile.position);
    tile.groundSR = piece;
    tile.groundObjectType = borderType;
}

// Routines and pending storm spawns are stopped before the objects go, so that none of them acts
// on the new board. The combo and shuffle state is cleared as well, while `lockedUntil` is left
// alone.
void GameBoard::Restart()
{
    Log::Info(typeid(*this), "Restarting");
    StopRoutines();
    EventMgr::Instance->CancelStormSpawns();
    hittingBolt->Hide();
    coloringCookie->Hide();
    inputUnlocked = shufflePending = moveStarted = quicksandDestroyed = movesSequenceInterrupted = false;
    activeStorms = 0;
    activationSequence.reset();
    activationSequenceObjects.clear();
    for (BoardTile& tile : tiles) {
        tile.selectedByBooster = false;
    }
    // ObjectsInPlay returns a list of its own, so destroying objects does not disturb the loop.
    for (BoardObject* object : ObjectsInPlay()) {
        DestroyBoardObject(*object, false, 0);
    }
    SpawnObjectsAndPrepare();
}

RoutineHandle GameBoard::Run(Routine routine)
{
    const RoutineHandle handle = StartRoutine(std::move(routine));
    // Finished handles are dropped at each start, which keeps the list from growing without end.
    std::erase_if(routines, [](const RoutineHandle& other) { return !other.IsRunning(); });
    routines.push_back(handle);
    return handle;
}

// Looks at playable tiles only, and keeps their order.
std::vector<BoardTile*> GameBoard::TilesWhere(const std::function<bool(const BoardTile&)>& test) const
{
    std::vector<BoardTile*> found;
    std::ranges::copy_if(playableTiles, std::back_inserter(found), [&](const BoardTile* tile) { return test(*tile); });
    return found;
}

// Measures from the centre of tile (0, 0), so half a tile is added before rounding. An offset of
// 2.4 across and -3.2 up gives column 2, row 3. Before Initialize the result is null, and a tile
// that is found need not be playable.
BoardTile* GameBoard::TileUnder(Vec2 point)
{
    const Vec2 cell = (point - TileAt(0, 0).position) / TileSize();
    // Rounded down, not towards zero, so that a point beyond the left or top edge finds no tile.
    const int x = static_cast<int>(std::floor(0.5f + cell.x));
    const int y = static_cast<int>(std::floor(0.5f - cell.y));
    return levelData && IsOnGrid(x, y) ? &TileAt(x, y) : nullptr;
}

bool GameBoard::IsLastPlayableTileInColumn(const BoardTile& tile)
{
    return tile.isPlayableTile && !tile.playableNeighbourBelow;
}

void GameBoard::BringObjectsToFront()
{
    tilesParent->sortingOrder = LIFTED_GROUND_SORTING_ORDER;
    std::ranges::for_each(ObjectsInPlay(), &BoardObject::BringSortingToFront);
}

// Goes back to the fixed order that Build sets, not to a remembered one, so repeated calls do no
// harm.
void GameBoard::ResetObjectsSortingOrders()
{
    tilesParent->sortingOrder = GlobalAssets::OBJECTS_SORTING_ORDER;
    std::ranges::for_each(ObjectsInPlay(), &BoardObject::BringSortingToNormal);
}

void GameBoard::Register(BoardObject& object)
{
    knownObjects.emplace_back(object);
}

std::vector<BoardObject*> GameBoard::ObjectsInPlay() const
{
    std::vector<BoardObject*> objects;
    std::ranges::copy_if(knownObjects, std::back_inserter(objects), &BoardObject::IsSpawned);
    return objects;
}

// The object lets go of its old tile before it joins the new one. No fill is scheduled for the
// column it leaves.
void GameBoard::TransferObject(BoardObject& object, BoardTile& toTile, float time, float delay, EaseType ease)
{
    object.Unparent();
    toTile.AddBoardObject(object);
    object.MoveTo(toTile.position, time, delay, ease);
}

// The object is dead at once but remains in ObjectsInPlay until the scheduled despawn. Restart
// passes 0 and skips the animation.
void GameBoard::DestroyBoardObject(BoardObject& object, bool withDestroyAnimation, double despawnIn)
{
    object.Kill();
    if (withDestroyAnimation) {
        object.OnDestroyAnimation();
    }
    EventMgr::Instance->Schedule_DespawnBoardObject(despawnIn, object);
}

// The type must have an objective, since the result of ObjectiveOf is dereferenced directly.
// Whether the objective wanted the block is ignored: the return value speaks only for the clocks.
bool GameBoard::ReportBlock(ObjectType blockType, const BoardTile& tile)
{
    referee->UpdateObjective(*ObjectiveOf(blockType), tile.position, blockType);
    return referee->FeedClock(GlobalAssets::GetBlockColorByBlockType(blockType), blockType, tile.position);
}

BoardObject_Clock* GameBoard::FindClockByBlockColor(BlockColor color) const
{
    const auto clock = std::ranges::find_if(clocks, [color](const BoardObject_Clock* candidate) {
        // A clock at zero health needs no more blocks, even if it is not dead yet.
        return !candidate->IsDead() && candidate->ClockColor() == color && candidate->Health() > 0;
    });
    return clock == clocks.end() ? nullptr : clock->Get();
}

void GameBoard::OnBoardIconMoveCompleted(BoardObject& targetObject)
{
    // Targets other than clocks need nothing on landing.
    if (auto* clock = targetObject.As<BoardObject_Clock>()) {
        clock->OnBlockReceived();
    }
}
