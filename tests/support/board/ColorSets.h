#pragma once

#include "board/objects/ObjectKind.h"

/// Everything that comes in one colour.
struct ColorSet {
    BlockColor color;
    GameObjectiveType objective;
    ObjectType block;
    ObjectType storm;
    ObjectType box;
    ObjectType tree;
};

const ColorSet& ColorSetOf(BlockColor color);
/// Of a block, a storm, a coloured box or a tree.
std::optional<BlockColor> ColorOf(ObjectType type);
