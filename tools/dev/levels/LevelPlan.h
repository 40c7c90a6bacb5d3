#pragma once

#include "core/types/BlockColor.h"
#include "core/types/ObjectType.h"
#include "dev/levels/Grid.h"

#include <optional>
#include <string>
#include <vector>

/// What starts on a playable cell.
struct PlannedPiece {
    /// A cage stands for itself and a random block. Every cell of a rack or a clock names the left-up part.
    ObjectType type = ObjectType::OBJECT_RANDOM_BLOCK;
    /// Of a clock, or of an egg rack with one colour.
    std::optional<BlockColor> color;
    /// Of a clock.
    int count = 0;
};

/// A level as the maker holds it, before it becomes a file.
struct LevelPlan {
    struct Goal {
        BlockColor color;
        int count;
    };

    int number = 0;
    /// Nothing where a cell is not playable.
    Grid<std::optional<PlannedPiece>> cells;
    std::vector<BlockColor> colors;
    /// The obstacles are objectives by themselves.
    std::vector<Goal> goals;
};

/// The level's file: a map for the Tiled editor.
std::string ToTiledMap(const LevelPlan& plan);
/// As the built-in table has them.
int BaseMovesOf(int levelNumber);
