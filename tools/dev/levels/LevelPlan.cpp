/*
 * Turns a level plan into the JSON text of a Tiled map. The layer's properties carry the moves,
 * colours and goals, and the object list carries the ground and the pieces. Both are built as
 * separate lines and then put into one template. The base moves come from the built-in table, not
 * from the plan.
 */
#include "dev/levels/LevelPlan.h"

#include "board/grid/BorderGenerator.h"
#include "level/data/LevelImporter.h"
#include "online/packets/MovesTable.h"
#include "support/board/ColorSets.h"

#include <fmt/ranges.h>

namespace {

using enum ObjectType;
using Cells = decltype(LevelPlan::cells);

constexpr int TILE_PIXELS = 48;

// The game reads an object's y as its lower edge and the editor as its upper one, which the layer's offset makes up
// for.
constexpr std::string_view MAP =
    R"({{"type":"map","version":"1.8","orientation":"orthogonal","renderorder":"right-down","infinite":false,
"width":{side},"height":{side},"tilewidth":{tile},"tileheight":{tile},"tilesets":[],"nextlayerid":2,"nextobjectid":{next},
"layers":[{{"type":"objectgroup","id":1,"name":"Board","draworder":"index","opacity":1,"visible":true,"x":0,"y":0,"offsetx":0,"offsety":-{tile},
"properties":[
{properties}
],
"objects":[
{objects}
]}}]}}
)";

// Numbers and booleans are written as strings as well. The value is not escaped, so it must be
// free of quotes and backslashes.
std::string Property(std::string_view name, const auto& value)
{
    return fmt::format(R"({{"name":"{}","type":"string","value":"{}"}})", name, value);
}

const char* TextOf(bool value)
{
    return value ? "True" : "False";
}

std::vector<std::string> LayerProperties(const LevelPlan& plan)
{
    using namespace LevelImporter;
    std::vector<std::string> properties{Property(KEY_MOVES, BaseMovesOf(plan.number))};
    // Every colour gets a property, with "False" for those that the level leaves out.
    for (int index = 0; index < BLOCK_COLOR_COUNT; ++index) {
        const auto color = static_cast<BlockColor>(index);
        properties.push_back(
            Property(fmt::format("BLOCK_{}", NameOf(color)), TextOf(std::ranges::count(plan.colors, color) > 0)));
    }
    for (int slot = 0; const LevelPlan::Goal& goal : plan.goals) {
        properties.push_back(Property(KEY_OBJECTIVES[slot], NameOf(ColorSetOf(goal.color).objective)));
        // The slot moves on here, after both keys of the goal have used it. A plan may not have
        // more goals than there are keys.
        properties.push_back(Property(KEY_OBJECTIVE_COUNTS[slot++], goal.count));
    }
    if (std::ranges::any_of(plan.cells, [](const auto& piece) {
            return piece && piece->type == OBJECT_EGG_RACK_BG_LEFT_UP && piece->color;
        })) {
        properties.push_back(Property(KEY_EGG_RACK_SINGLE_COLOR, TextOf(true)));
    }
    return properties;
}

// Collects the map's objects as lines of JSON. It works entirely in the constructor and keeps a
// reference to the plan's cells, so the plan must outlive it.
class ObjectList {
public:
    explicit ObjectList(const LevelPlan& plan) : cells(plan.cells)
    {
        // The whole ground comes before the first piece, in the file as in the ids.
        Cells::ForEach([&](int x, int y) { AddGround(x, y, plan.number < BorderGenerator::FIRST_LEVEL); });
        Cells::ForEach([&](int x, int y) { AddPiece(x, y); });
    }

    std::vector<std::string> lines;

private:
    void Add(int x, int y, ObjectType type, const std::vector<std::string>& properties = {})
    {
        // Ids count from 1 in the order of adding. The object in cell 2, 3 gets x = 96 and y =
        // 192, the lower edge of its row.
        lines.push_back(
            fmt::format(R"({{"id":{0},"type":"{1}","x":{2},"y":{3},"width":{4},"height":{4}{5}}})", lines.size() + 1,
                        NameOf(type), x * TILE_PIXELS, (y + 1) * TILE_PIXELS, TILE_PIXELS,
                        properties.empty() ? "" : fmt::format(R"(,"properties":[{}])", fmt::join(properties, ","))));
    }

    void AddGround(int x, int y, bool withBorder)
    {
        // Takes offsets from the cell. Beyond the grid Get returns nothing, so the outside counts
        // as not playable.
        const auto isPlayable = [&](int dx, int dy) { return cells.Get(x + dx, y + dy).has_value(); };
        if (isPlayable(0, 0)) {
            Add(x, y, withBorder ? BorderGenerator::GroundOf(isPlayable) : BG_CENTER_MID);
        } else if (withBorder) {
            // One empty cell can carry several border pieces. From BorderGenerator::FIRST_LEVEL on
            // it gets no object at all.
            for (const ObjectType piece : BorderGenerator::BordersOf(isPlayable)) {
                Add(x, y, piece);
            }
        }
    }

    void AddPiece(int x, int y)
    {
        const auto piece = cells.Get(x, y);
        if (!piece || covered.Get(x, y)) {
            return;
        }
        switch (piece->type) {
        case OBJECT_CUP_RACK_BG_LEFT_UP:
        case OBJECT_EGG_RACK_BG_LEFT_UP:
        case OBJECT_CLOCK_LEFT_UP: AddSquare(x, y, *piece); break;
        // A cage takes two objects in the same cell, the block first and then the cage itself.
        case OBJECT_ORANGE_CAGE_FRONT: Add(x, y, OBJECT_RANDOM_BLOCK); [[fallthrough]];
        default: Add(x, y, piece->type);
        }
    }

    // Called for the first cell of a square in reading order, which is its left-up corner. It
    // writes the parts and marks them as covered, so that the other three cells do not start
    // squares of their own. Two equal squares side by side are therefore split correctly from the
    // left.
    void AddSquare(int x, int y, const PlannedPiece& piece)
    {
        std::vector<std::string> properties;
        if (piece.type == OBJECT_CLOCK_LEFT_UP) {
            // A clock without a colour throws here.
            properties = {Property("color", NameOf(piece.color.value())), Property("count", piece.count)};
        } else if (piece.color) {
            properties = {Property("RACK_COLOR", NameOf(*piece.color))};
        }
        for (int corner = 0; corner < 4; ++corner) {
            // Corners 0 to 3 are left-up, left-down, right-up and right-down. The types of the
            // four parts must follow one another in that order, as the corner is added to the
            // first one.
            const int partX = x + corner / 2;
            const int partY = y + corner % 2;
            if (const auto part = cells.Get(partX, partY); part && part->type == piece.type) {
                covered.At(partX, partY) = true;
                Add(partX, partY, static_cast<ObjectType>(static_cast<int>(piece.type) + corner),
                    std::exchange(properties, {}));
            }
        }
    }

    const Cells& cells;
    Grid<bool> covered;
};

} // namespace

std::string ToTiledMap(const LevelPlan& plan)
{
    const ObjectList objects(plan);
    return fmt::format(fmt::runtime(MAP), fmt::arg("side", Cells::SIDE), fmt::arg("tile", TILE_PIXELS),
                       fmt::arg("next", objects.lines.size() + 1),
                       fmt::arg("properties", fmt::format("{}", fmt::join(LayerProperties(plan), ",\n"))),
                       fmt::arg("objects", fmt::format("{}", fmt::join(objects.lines, ",\n"))));
}

int BaseMovesOf(int levelNumber)
{
    // The table is fetched once, at the first call. A level that it does not have throws.
    static const auto table = Backend::BuiltInMovesInfo().moves;
    return table.at(std::to_string(levelNumber));
}
