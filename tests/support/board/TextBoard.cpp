/*
 * Translates between boards and text in both directions, through one table of symbols.
 * `LevelFromDrawing` places a background and the drawn object for each character, then derives
 * objectives from the objects; `DrawBoard` turns a live board back into characters. Drawings count
 * tiles from 0 and levels from 1, so each crossing shifts by one. Several types can share a
 * character, so reading back what was drawn can give other types than the board had.
 */
#include "support/board/TextBoard.h"

#include "board/GameBoard.h"
#include "board/grid/BorderGenerator.h"

#include <map>

namespace {

using enum ObjectType;

/// A character is read as the first type of its row, and written for all of them.
struct Symbol {
    char character;
    ObjectType first;
    // A row with only two entries stands for a single type.
    ObjectType last = first;
};

// clang-format off
constexpr Symbol LEGEND[] = {
    {'b', OBJECT_BLOCK_BLUE_NORMAL}, {'g', OBJECT_BLOCK_GREEN_NORMAL}, {'r', OBJECT_BLOCK_RED_NORMAL},
    {'y', OBJECT_BLOCK_YELLOW_NORMAL}, {'p', OBJECT_BLOCK_PURPLE_NORMAL}, {'*', OBJECT_RANDOM_BLOCK},
    {'-', OBJECT_ROCKET_HORIZONTAL}, {'|', OBJECT_ROCKET_VERTICAL}, {'O', OBJECT_BARREL},
    {'B', OBJECT_STORM_BLUE}, {'G', OBJECT_STORM_GREEN}, {'R', OBJECT_STORM_RED}, {'Y', OBJECT_STORM_YELLOW},
    {'P', OBJECT_STORM_PURPLE},
    {'#', OBJECT_WOODEN_BOX_NORMAL}, {'x', OBJECT_WOODEN_BOX_RED},
    {'x', OBJECT_WOODEN_BOX_BLUE, OBJECT_WOODEN_BOX_PURPLE},
    {'1', OBJECT_WOODEN_BOX_LOCKED1}, {'2', OBJECT_WOODEN_BOX_LOCKED2}, {'X', OBJECT_ICE_BOX},
    {'I', OBJECT_ICE1}, {'J', OBJECT_ICE2}, {'K', OBJECT_ICE3}, {'~', OBJECT_QUICKSAND},
    {'f', OBJECT_POISON_BOTTLE}, {'s', OBJECT_POISON_SLIME}, {'l', OBJECT_LIGHTBULB_OFF}, {'L', OBJECT_LIGHTBULB_ON},
    {'t', OBJECT_TV}, {'T', OBJECT_TV_1, OBJECT_TV_4}, {'^', OBJECT_TREE_NORMAL, OBJECT_TREE_PURPLE},
    {'o', OBJECT_BEACHBALL}, {'v', OBJECT_BIRD1, OBJECT_BIRD4}, {'U', OBJECT_CAULDRON},
    {'e', OBJECT_EGG_CLOSED}, {'E', OBJECT_EGG_OPENED}, {'$', OBJECT_PIG},
    {'c', OBJECT_CUP_RACK_BG_LEFT_UP, OBJECT_CUP_RACK_BG_RIGHT_DOWN},
    {'n', OBJECT_EGG_RACK_BG_LEFT_UP, OBJECT_EGG_RACK_BG_RIGHT_DOWN},
    {'@', OBJECT_CLOCK_LEFT_UP, OBJECT_CLOCK_RIGHT_DOWN},
};
// clang-format on

ObjectType TypeOf(char character)
{
    // The first match wins: 'x' has two rows, and is read as the red box of the earlier one.
    const auto* symbol = std::ranges::find(LEGEND, character, &Symbol::character);
    if (symbol == std::end(LEGEND)) {
        // The space and '.' have no row either, so callers must deal with them before they ask.
        throw std::invalid_argument(std::string("No board object is drawn as ") + character);
    }
    return symbol->first;
}

char CharacterOf(const BoardTile& tile)
{
    const BoardObject* object = tile.GetBoardObject();
    if (!object) {
        return tile.isPlayableTile ? '.' : ' ';
    }
    // The range follows the numeric order of `ObjectType`, so a type inserted between a row's
    // first and last is drawn with that row's character. A type outside all rows needs one of its
    // own before a board with it can be drawn.
    const auto draws = [object](const Symbol& symbol) { return IsBetween(object->Type(), symbol.first, symbol.last); };
    return std::ranges::find_if(LEGEND, draws)->character;
}

/// 0 for an object of one tile; else its corner, counted in the order of the corners' types.
int CornerAt(const Drawing& rows, int x, int y)
{
    const char character = rows[y][x];
    if (std::string_view("cn@").find(character) == std::string_view::npos) {
        return 0;
    }
    int left = 0;
    int above = 0;
    while (left < x && rows[y][x - left - 1] == character) {
        ++left;
    }
    while (above < y && rows[y - above - 1][x] == character) {
        ++above;
    }
    // Counts the equal characters directly to the left and above, and takes their parity: 0 is
    // left up, 1 left down, 2 right up and 3 right down. In "@@@@" the third character has two to
    // its left, and 2 % 2 = 0 starts a new clock. Squares of the same character that touch must
    // therefore line up in steps of two.
    return left % 2 * 2 + above % 2;
}

// How many units one object adds to its objective. An egg rack without `RACK_COLOR` asks for one
// per available colour, so 3 when the colours are "bgr".
int UnitsOf(const ImportedObject& object, int colors)
{
    switch (object.type) {
    case OBJECT_CAULDRON: return 3;
    case OBJECT_CUP_RACK_BG_LEFT_UP: return 9;
    case OBJECT_EGG_RACK_BG_LEFT_UP: return object.GetProperty("RACK_COLOR") ? 5 : colors;
    case OBJECT_CLOCK_LEFT_UP: return 1;
    default: return KindOf(object.type) == ObjectKind::BLOCK || object.type > OBJECT_RANDOM_BLOCK ? 0 : 1;
    }
}

void DeriveObjectives(LevelData& level)
{
    std::map<GameObjectiveType, int> counts;
    for (const ImportedObject& object : level.objects) {
        const int units = UnitsOf(object, static_cast<int>(level.availableBlockTypes.size()));
        if (const auto objective = ObjectiveOf(object.type); objective && units > 0) {
            // Units of all objects with the same objective are added up: two cauldrons make 3 + 3
            // = 6.
            counts[*objective] += units;
        }
    }
    // The map is sorted, so the derived objectives follow the order of the enum and not that of
    // the drawing. They come after those given in the options.
    for (const auto& [type, count] : counts) {
        level.objectives.emplace_back(type, count);
    }
    // Set last, so that objectives from the options count as well as the derived ones.
    level.isQuicksandPresent = level.HasObjective(GameObjectiveType::OBJECTIVE_QUICKSAND);
    level.isLightbulbPresent = level.HasObjective(GameObjectiveType::OBJECTIVE_LIGHTBULB);
}

} // namespace

LevelData LevelFromDrawing(const Drawing& rows, const DrawnLevelOptions& options)
{
    LevelData level{.levelNumber = BorderGenerator::FIRST_LEVEL,
                    .width = GRID_SIZE,
                    .height = GRID_SIZE,
                    .objectives = options.objectives};
    // The colours use the legend's letters too, and an unknown one throws.
    std::ranges::transform(options.colors, std::back_inserter(level.availableBlockTypes), TypeOf);
    const auto add = [&](int x, int y, ObjectType type) {
        // The number after the type counts the objects from 1 in the order they are added,
        // backgrounds included.
        level.objects.push_back({x + 1, y + 1, type, static_cast<int>(level.objects.size()) + 1, options.properties});
    };
    for (int y = 0; y < std::ssize(rows); ++y) {
        for (int x = 0; x < std::ssize(rows[y]); ++x) {
            // A space adds nothing, '.' a background alone, and any other character a background
            // and then its object on the same tile.
            if (rows[y][x] != ' ') {
                add(x, y, BG_CENTER_MID);
            }
            if (rows[y][x] != ' ' && rows[y][x] != '.') {
                // The corner is added to the type of the left upper one, which works because the
                // four corner types follow each other in the enum.
                add(x, y, static_cast<ObjectType>(static_cast<int>(TypeOf(rows[y][x])) + CornerAt(rows, x, y)));
            }
        }
    }
    for (const auto& [x, y] : options.cages) {
        add(x, y, OBJECT_ORANGE_CAGE_FRONT);
    }
    DeriveObjectives(level);
    return level;
}

Drawing DrawBoard(GameBoard& board)
{
    // The size comes from the playable tiles, of which there must be at least one. Unplayable
    // columns and rows beyond the last playable ones are cut off, while those before them stay as
    // spaces.
    const int width = std::ranges::max(board.PlayableTiles(), {}, &BoardTile::xIndex)->xIndex;
    const int height = std::ranges::max(board.PlayableTiles(), {}, &BoardTile::yIndex)->yIndex;
    Drawing rows(height);
    for (int y = 1; y <= height; ++y) {
        for (int x = 1; x <= width; ++x) {
            rows[y - 1] += CharacterOf(board.TileAt(x, y));
        }
    }
    return rows;
}
