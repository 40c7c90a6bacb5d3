#pragma once

#include "engine/draw/Graphic.h"
#include "engine/draw/Sprite.h"

/// A picture in its node's rectangle.
class Image : public Graphic {
public:
    enum class Fit {
        /// Nine-sliced pictures stretch; others keep their proportions inside the rectangle.
        Auto,
        Stretch,
        /// Keeps its proportions and is cropped to the rectangle.
        Cover,
    };

    explicit Image(Sprite sprite = {}) : sprite(std::move(sprite)) {}

    /// A rectangle of flat colour.
    static Sprite Solid();

    Sprite sprite;
    Fit fit = Fit::Auto;
    /// Scales a nine-slice's borders. They also shrink, in proportion, when the rectangle is too small for them.
    float borderScale = 1;
    /// Masks a plain picture to a rounded rectangle, with a smooth edge; half the size or more makes a circle.
    float cornerRadius = 0;
    /// Shows only this fraction, from the left.
    float fill = 1;
    /// When set, the tint runs from `color` at the top to this at the bottom, times the alpha of `color`.
    std::optional<Color> bottomColor;

    Vec2 PreferredSize(float maxWidth) const override;
    void Draw(Painter& painter) override;
};
