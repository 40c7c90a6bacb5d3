/*
 * Links each block colour with the objective and object types that go with it, through one table
 * read both ways: by colour as an index, and by object type as a search.
 */
#include "support/board/ColorSets.h"

namespace {

using enum BlockColor;
using enum GameObjectiveType;
using enum ObjectType;

/// In the order of `BlockColor`.
constexpr ColorSet COLOR_SETS[] = {
    {BLUE, OBJECTIVE_BLOCK_BLUE, OBJECT_BLOCK_BLUE_NORMAL, OBJECT_STORM_BLUE, OBJECT_WOODEN_BOX_BLUE, OBJECT_TREE_BLUE},
    {GREEN, OBJECTIVE_BLOCK_GREEN, OBJECT_BLOCK_GREEN_NORMAL, OBJECT_STORM_GREEN, OBJECT_WOODEN_BOX_GREEN,
     OBJECT_TREE_NORMAL},
    {RED, OBJECTIVE_BLOCK_RED, OBJECT_BLOCK_RED_NORMAL, OBJECT_STORM_RED, OBJECT_WOODEN_BOX_RED, OBJECT_TREE_RED},
    {YELLOW, OBJECTIVE_BLOCK_YELLOW, OBJECT_BLOCK_YELLOW_NORMAL, OBJECT_STORM_YELLOW, OBJECT_WOODEN_BOX_YELLOW,
     OBJECT_TREE_YELLOW},
    {PURPLE, OBJECTIVE_BLOCK_PURPLE, OBJECT_BLOCK_PURPLE_NORMAL, OBJECT_STORM_PURPLE, OBJECT_WOODEN_BOX_PURPLE,
     OBJECT_TREE_PURPLE},
};

} // namespace

const ColorSet& ColorSetOf(BlockColor color)
{
    // The enum value is the index, so a row out of its place would give another colour's types
    // without any error.
    return COLOR_SETS[static_cast<int>(color)];
}

std::optional<BlockColor> ColorOf(ObjectType type)
{
    const auto objective = ObjectiveOf(type);
    for (const ColorSet& set : COLOR_SETS) {
        // An empty `objective` equals no row's value, so a type without one can still match by its
        // storm, box or tree.
        if (objective == set.objective || type == set.storm || type == set.box || type == set.tree) {
            return set.color;
        }
    }
    return std::nullopt;
}
