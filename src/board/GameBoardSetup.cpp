/*
 * Builds the starting board from the level data. The objects are spawned first, then the parts of
 * racks and clocks are joined into large objects and the TVs numbered by group, and at last the
 * columns are filled and the groups marked. Joining has to wait until the spawning is done,
 * because a part looks for its three partners on the neighbouring tiles. A rack or clock with a
 * wrong or missing corner stops the setup with an exception.
 */
#include "board/GameBoard.h"
#include "board/ObjectSpawner.h"
#include "board/objects/BoardObject_Clock.h"
#include "board/objects/Obstacles.h"
#include "board/objects/Racks.h"
#include "level/data/LevelData.h"

#include <charconv>
#include <stdexcept>

namespace {

const char* JoinError(ObjectKind partKind)
{
    switch (partKind) {
    case ObjectKind::CUP_RACK_PART: return "Cannot initialize CupRack";
    case ObjectKind::EGG_RACK_PART: return "Cannot initialize EggRack";
    default: return "Cannot initialize Clock Rack";
    }
}

/// The type of the part on the tile says which corner it is, and so where the others lie.
LargeObject::Corners FindCorners(GameBoard& board, const BoardTile& tile)
{
    const BoardObject& start = *tile.GetBoardObject();
    const int startCorner = static_cast<int>(start.Type()) - static_cast<int>(TraitsOf(start.Kind()).firstType);
    LargeObject::Corners corners{};
    for (int corner = 0; LargeObjectPart * &part : corners) {
        const int x = tile.xIndex - startCorner / 2 + corner / 2;
        const int y = tile.yIndex - startCorner % 2 + corner % 2;
        part = LargeObjectPart::On(board.TileAt(x, y));
        // A corner must hold a part of the same kind that no other large object owns yet.
        if (!part || part->Kind() != start.Kind() || part->Parent()) {
            throw std::runtime_error(JoinError(start.Kind()));
        }
        ++corner;
    }
    return corners;
}

/// Of the level's object that the part was made from; empty if it has no such property.
std::string PropertyOf(const LevelData& level, const BoardObject& part, std::string_view name)
{
    const BoardTile& tile = *part.CurrentTile();
    const auto source = std::ranges::find_if(level.objects, [&](const ImportedObject& object) {
        return object.x == tile.xIndex && object.y == tile.yIndex && object.type == part.Type();
    });
    return source->GetProperty(name).value_or("");
}

BlockColor ColorOrBlue(const std::string& name)
{
    return ParseBlockColor(name).value_or(BlockColor::BLUE);
}

// The whole text must be a number that fits: "12" gives 12, while "12a", an empty text or an
// overflowing number gives 0. A minus sign is accepted.
int CountOrZero(const std::string& text)
{
    int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    return error == std::errc{} && end == text.data() + text.size() ? count : 0;
}

} // namespace

void GameBoard::SpawnObjectsAndPrepare()
{
    SpawnStartingObjects();
    // Columns count from 1 to GRID_SIZE here, unlike the tile coordinates, which start at 0.
    for (int column = 1; column <= GRID_SIZE; ++column) {
        ColumnStep(column);
        FillColumn(column, true);
    }
    MarkGroups();
}

void GameBoard::SpawnStartingObjects()
{
    for (const ImportedObject& imported : levelData->objects) {
        if (!IsGroundType(imported.type)) {
            BoardTile& tile = TileAt(imported.x, imported.y);
            // Ending this move is what collects a bird that starts on the floor.
            spawner->SpawnObject(tile, imported.type).MoveTo(tile.position, 0, 0, EaseType::NORMAL);
        }
    }
    clocks.clear();
    for (const BoardTile& tile : tiles) {
        // Parts that already have a parent are passed over, so a large object is joined from the
        // first of its corners that the scan meets, not four times.
        if (const auto* part = LargeObjectPart::On(tile); tile.isPlayableTile && part && !part->Parent()) {
            JoinLargeObject(tile);
        }
    }
    GroupTVs();
}

void GameBoard::JoinLargeObject(const BoardTile& cornerTile)
{
    const LargeObject::Corners corners = FindCorners(*this, cornerTile);
    // The settings are read from corner 0, so properties on the other three parts have no effect.
    const LargeObjectPart& leftUp = *corners.front();
    const auto property = [&](std::string_view name) { return PropertyOf(*levelData, leftUp, name); };

    if (leftUp.Kind() == ObjectKind::CUP_RACK_PART) {
        spawner->SpawnLargeObject<BoardObject_Cup_Rack>().Join(corners);
    } else if (leftUp.Kind() == ObjectKind::EGG_RACK_PART) {
        auto& rack = spawner->SpawnLargeObject<BoardObject_Egg_Rack>();
        const std::string color = property("RACK_COLOR");
        rack.Join(corners);
        // A missing colour is passed on as no colour; the fallback to blue is just for a name that
        // cannot be parsed.
        rack.LayEggs(color.empty() ? std::nullopt : std::optional(ColorOrBlue(color)));
    } else {
        auto& clock = spawner->SpawnLargeObject<BoardObject_Clock>();
        clock.Join(corners);
        clock.WindUp(ColorOrBlue(property("color")), CountOrZero(property("count")));
        clocks.emplace_back(clock);
    }
}

void GameBoard::GroupTVs()
{
    int groups = 0;
    // Cleared once for the whole scan, not per tile, so that a chain found from one TV is not
    // found again from its neighbour.
    chain.ClearVisited();
    for (BoardTile& start : tiles) {
        chain.FindTVChain(start);
        // The number rises just for a chain that is not empty, so group numbers start at 1 and
        // have no gaps.
        groups += chain.Length() > 0 ? 1 : 0;
        for (const BoardTile* tile : chain.Tiles()) {
            tile->GetObject<BoardObject_TV>()->tvGroupID = groups;
        }
    }
}
