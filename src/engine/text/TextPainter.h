#pragma once

#include "engine/draw/Sprite.h"
#include "engine/text/TextLayout.h"

// Internal to the engine.

/// Draws one label. At rest its glyphs are rendered for their very size and lie on the pixel grid. While it is being
/// scaled they are stretched from one of a few sizes, so that a tween does not render them anew in every frame.
class TextPainter {
public:
    /// `corner` is the top left of the layout's box, in the painter's space.
    void Draw(Painter& painter, const TextLayout& layout, Vec2 corner, const TextStyle& style, const Color& tint);

private:
    /// Chooses the size to render at. True when that is the size on screen.
    bool ChooseSize(float emOnScreen, float largestEm);
    void DrawPictures(Painter& painter, const TextLayout& layout, float alpha);

    /// The style's em, in pixels of the rendered glyphs.
    float renderedEm = 0;
    float lastEm = 0;
    Vec2 lastOrigin;
    std::optional<std::int64_t> lastFrame;
    /// By number, and only those that it has shown.
    std::vector<Sprite> pictures;
};
