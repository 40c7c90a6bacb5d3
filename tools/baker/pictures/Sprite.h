#pragma once

#include "baker/common/Cache.h"
#include "baker/pictures/ArtLibrary.h"

namespace baker {

constexpr int PAGE_SIDE = 2048;

/// The pixels of repeated edge around each sprite, which keep its neighbours out of filtered samples.
constexpr int SPRITE_MARGIN = 2;

struct Sprite {
    std::string name;
    Size size;                 ///< In interface units.
    std::vector<double> slice; ///< Left, top, right and bottom in units, or empty.
    double blur = 0;           ///< The deviation in units; 0 for a sharp sprite.
    int width = 0;             ///< In pixels.
    int height = 0;
    std::string png;
};

/// Renders the drawings whose names start with one of the prefixes, with their blurred twins, in order of name.
std::vector<Sprite> RenderSprites(const ArtLibrary& library, const std::vector<std::string>& prefixes, Cache& cache);

} // namespace baker
