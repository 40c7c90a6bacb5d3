#pragma once

#include "engine/draw/Graphic.h"
#include "engine/draw/Sprite.h"

/// A straight beam between two points of the world.
class Line : public Graphic {
public:
    Line(Sprite sprite, float width) : sprite(std::move(sprite)), width(width) {}

    /// Repeated along the line, in its own proportions.
    Sprite sprite;
    /// In world units.
    float width;
    Vec2 from;
    Vec2 to;
    /// Shifts the picture along the line, in lengths of the picture.
    float scroll = 0;

    void Draw(Painter& painter) override;
};
