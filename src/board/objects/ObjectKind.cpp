/*
 * Answers questions about object types from one table with a row for each kind. KindOf() searches
 * the rows for the range that holds a type, and the row's position is the kind; TraitsOf() goes
 * the other way by index. ObjectiveOf() and HasPlacementRule() build on that search and add the
 * cases that a row cannot express.
 */
#include "board/objects/ObjectKind.h"

#include <algorithm>

namespace {

using enum GameObjectiveType;
using enum ObjectType;

// Names for the two bool columns, immovable and castsShadow, so that a row can be read without
// counting its fields.
constexpr bool FIXED = true;
constexpr bool FALLS = false;
constexpr bool SHADOW = true;
constexpr bool FLAT = false;

// clang-format off
/// In the order of `ObjectKind`.
constexpr KindTraits KINDS[] = {
    {"BoardObject_Block", OBJECT_BLOCK_BLUE_NORMAL, OBJECT_BLOCK_YELLOW_STORM, 1, FALLS, FLAT},
    {"BoardObject_Rocket", OBJECT_ROCKET_HORIZONTAL, OBJECT_ROCKET_VERTICAL, 0.9f, FALLS, SHADOW},
    {"BoardObject_Barrel", OBJECT_BARREL, OBJECT_BARREL, 0.94f, FALLS, SHADOW},
    {"BoardObject_Storm", OBJECT_STORM_BLUE, OBJECT_STORM_YELLOW, 1, FALLS, SHADOW},
    {"BoardObject_Box", OBJECT_WOODEN_BOX_NORMAL, OBJECT_WOODEN_BOX_LOCKED2, 1, FIXED, FLAT, OBJECTIVE_BOX},
    {"BoardObject_Ice", OBJECT_ICE1, OBJECT_ICE3, 1, FALLS, FLAT, OBJECTIVE_ICE},
    {"BoardObject_Ice_Box", OBJECT_ICE_BOX, OBJECT_ICE_BOX, 1, FIXED, FLAT, OBJECTIVE_ICE_BOX},
    {"BoardObject_OrangeCage", OBJECT_ORANGE_CAGE_FRONT, OBJECT_ORANGE_CAGE_FRONT, 1.15f, FIXED, FLAT,
        OBJECTIVE_ORANGE_CAGE},
    {"BoardObject_Quicksand", OBJECT_QUICKSAND, OBJECT_QUICKSAND, 1, FIXED, FLAT, OBJECTIVE_QUICKSAND},
    {"BoardObject_Slime", OBJECT_POISON_BOTTLE, OBJECT_POISON_SLIME, 1, FALLS, SHADOW, OBJECTIVE_POISON_SLIME},
    {"BoardObject_Lightbulb", OBJECT_LIGHTBULB_OFF, OBJECT_LIGHTBULB_ON, 1, FALLS, SHADOW, OBJECTIVE_LIGHTBULB},
    {"BoardObject_TV", OBJECT_TV_1, OBJECT_TV_4, 1, FIXED, FLAT, OBJECTIVE_TV},
    {"BoardObject_Tree", OBJECT_TREE_NORMAL, OBJECT_TREE_PURPLE, 1, FALLS, FLAT, OBJECTIVE_TREE_COLOR},
    {"BoardObject_BeachBall", OBJECT_BEACHBALL, OBJECT_BEACHBALL, 1, FALLS, FLAT, OBJECTIVE_BEACHBALL},
    {"BoardObject_Bird", OBJECT_BIRD1, OBJECT_BIRD4, 1, FALLS, SHADOW, OBJECTIVE_BIRD},
    {"BoardObject_Cauldron", OBJECT_CAULDRON, OBJECT_CAULDRON, 1, FIXED, FLAT, OBJECTIVE_CAULDRON},
    {"BoardObject_Egg", OBJECT_EGG_OPENED, OBJECT_EGG_CLOSED, 1, FALLS, SHADOW, OBJECTIVE_EGG},
    {"BoardObject_Pig", OBJECT_PIG, OBJECT_PIG, 1, FALLS, SHADOW, OBJECTIVE_PIG},
    {"BoardObject_Clock", OBJECT_CLOCK_BLUE, OBJECT_CLOCK_YELLOW, 2, FIXED, FLAT, OBJECTIVE_CLOCK},
    {"BoardObject_Clock_Part", OBJECT_CLOCK_LEFT_UP, OBJECT_CLOCK_RIGHT_DOWN, 0, FIXED, FLAT, OBJECTIVE_CLOCK},
    {"BoardObject_Cup_Rack", OBJECT_CUP_RACK, OBJECT_CUP_RACK, 2, FIXED, FLAT, OBJECTIVE_RACK_CUP},
    {"BoardObject_Cup_Rack_Part", OBJECT_CUP_RACK_BG_LEFT_UP, OBJECT_CUP_RACK_BG_RIGHT_DOWN, 0, FIXED, FLAT,
        OBJECTIVE_RACK_CUP},
    {"BoardObject_Egg_Rack", OBJECT_EGG_RACK, OBJECT_EGG_RACK, 2, FIXED, FLAT, OBJECTIVE_RACK_EGG},
    {"BoardObject_Egg_Rack_Part", OBJECT_EGG_RACK_BG_LEFT_UP, OBJECT_EGG_RACK_BG_RIGHT_DOWN, 0, FIXED, FLAT,
        OBJECTIVE_RACK_EGG},
};
// clang-format on
static_assert(std::size(KINDS) == static_cast<std::size_t>(ObjectKind::EGG_RACK_PART) + 1);

/// A colour has a plain block and one for each hint.
constexpr int TYPES_PER_BLOCK_COLOR = 4;

} // namespace

const KindTraits& TraitsOf(ObjectKind kind)
{
    // The kind is the index, so a new kind needs its row at the same position as in the enum. The
    // assertion on the table's size notices a missing row, but not two that are swapped.
    return KINDS[static_cast<int>(kind)];
}

std::optional<ObjectKind> KindOf(ObjectType type)
{
    // The switched-off television is not named by its row, which runs from OBJECT_TV_1 to
    // OBJECT_TV_4, so it is matched by itself.
    if (type == OBJECT_TV) {
        return ObjectKind::TV;
    }
    const auto* traits = std::ranges::find_if(
        KINDS, [type](const KindTraits& kind) { return IsBetween(type, kind.firstType, kind.lastType); });
    // A match in the second row is at distance 1 from the start, which is ObjectKind::ROCKET.
    // Reaching the end means that no range holds the type.
    return traits == std::end(KINDS) ? std::nullopt : std::optional(static_cast<ObjectKind>(traits - KINDS));
}

std::optional<GameObjectiveType> ObjectiveOf(ObjectType type)
{
    const auto kind = KindOf(type);
    // The row for blocks has no objective, because it depends on the colour. The division drops
    // the hint: values 4 to 7 all give 1, the second colour. This needs the block types to start
    // at 0, with four for each colour.
    if (kind == ObjectKind::BLOCK) {
        // The blocks and their objectives list the colours in the same order.
        return static_cast<GameObjectiveType>(static_cast<int>(type) / TYPES_PER_BLOCK_COLOR);
    }
    // Tested before the table is used, as the one row for boxes can name just the plain
    // OBJECTIVE_BOX.
    if (IsColorBoxType(type)) {
        return OBJECTIVE_BOX_COLOR;
    }
    return kind ? TraitsOf(*kind).objective : std::nullopt;
}

bool HasPlacementRule(ObjectType type)
{
    // Racks and clocks are placed by their corners.
    const auto kind = KindOf(type);
    // An empty optional compares as different from any kind, so without the test of kind itself a
    // type that belongs to no row would be accepted.
    return type == OBJECT_RANDOM_BLOCK ||
           (kind && kind != ObjectKind::CLOCK && kind != ObjectKind::CUP_RACK && kind != ObjectKind::EGG_RACK);
}

std::optional<BlockColor> ParseBlockColor(std::string_view name)
{
    for (int value = 0; value < BLOCK_COLOR_COUNT; ++value) {
        if (const auto color = static_cast<BlockColor>(value); name == NameOf(color)) {
            return color;
        }
    }
    return std::nullopt;
}
