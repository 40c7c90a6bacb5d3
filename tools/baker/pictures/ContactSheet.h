#pragma once

#include "baker/pictures/Sprite.h"

namespace baker {

struct SheetOptions {
    int cell = 160;  ///< The side of the square that each sprite is fitted into, in pixels.
    int columns = 0; ///< 0 for as many as suit a screen.
    bool grey = false;
    std::string background = "#6f66a8";
};

/// A PNG of the sprites in a labelled grid, for judging them side by side.
std::string DrawContactSheet(const std::vector<Sprite>& sprites, const SheetOptions& options);

} // namespace baker
