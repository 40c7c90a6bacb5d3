#pragma once

#include "core/util/PlatformUtils.h"
#include "engine/scene/Node.h"

// Each of these fits its node to the screen once, on its first frame.

/// The smallest size with the picture's proportions that covers the area.
Vec2 CoverSize(Vec2 picture, Vec2 area);

/// Makes its node's `SpriteRenderer` cover the screen.
class SpriteBackgroundScaler : public Component {
    void OnFirstFrame() override;
};

/// Makes its node's `Image` cover the canvas.
class BackgroundScaler : public Component {
    void OnFirstFrame() override;
};

/// Makes its node's `Image` as wide as the canvas, and lowers it on a tablet.
class ImageBackgroundScaler : public Component {
    void OnFirstFrame() override;
};

/// Places a screen-filling picture at the height that suits the screen's shape.
class BackgroundTranslation : public Component {
    void OnFirstFrame() override;
};

/// The base of the components that take a figure for each shape of screen.
class AspectRatioFitter : public Component {
public:
    explicit AspectRatioFitter(PerAspectRatio figures = {}) : figures(figures) {}

private:
    void OnFirstFrame() override { Fit(figures.Current()); }
    virtual void Fit(float figure) = 0;

    PerAspectRatio figures;
};

/// Sets its node's scale.
class AspectRatioScaler : public AspectRatioFitter {
public:
    using AspectRatioFitter::AspectRatioFitter;

private:
    void Fit(float figure) override { GetNode().SetScale(figure); }
};

/// Multiplies the size of its node's rectangle.
class AspectRatioRectScaler : public AspectRatioFitter {
public:
    using AspectRatioFitter::AspectRatioFitter;

private:
    void Fit(float figure) override { GetNode().SetSizeDelta(GetNode().SizeDelta() * figure); }
};

/// Fixes the font size of its node's `Text`.
class TMPSizeController : public AspectRatioFitter {
public:
    explicit TMPSizeController(PerAspectRatio sizes = {50, 50, 50, 50, 50, 50}) : AspectRatioFitter(sizes) {}

private:
    void Fit(float figure) override;
};
