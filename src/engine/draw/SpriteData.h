#pragma once

#include "engine/base/Math.h"

#include <memory>
#include <string>

// Internal to the engine.

class Texture;

struct SpriteData {
    std::string name;
    Vec2 size;
    Insets slice;
    /// Where it lies in its texture, in pixels from the top left.
    Rect texels;
    /// None for flat colour.
    std::shared_ptr<Texture> texture;
};
