#pragma once

#include "engine/draw/DrawList.h"
#include "engine/draw/Graphic.h"
#include "engine/draw/Sprite.h"

#include <array>

// Internal to the engine.

/// Turns a graphic's shapes into clipped triangles of the draw list. Clipping is done here rather than by the
/// renderer, so that it never costs a draw call.
class Painter {
public:
    struct Corner {
        /// In the current space.
        Vec2 position;
        /// In the current picture, from (0, 0) at its bottom left to (1, 1).
        Vec2 place;
        Color color;
    };
    /// The corners of a convex shape, in order around it.
    using Quad = std::array<Corner, 4>;

    static constexpr Rect WHOLE_PICTURE{{0, 0}, {1, 1}};

    Painter(platform::Renderer& renderer, DrawList& list) : renderer(renderer), list(list) {}

    /// Draws a graphic in its node's space. `clipPixels` is in surface pixels, as `worldToSurface` gives them.
    void Paint(Graphic& graphic, const Affine& worldToSurface, const Rect& clipPixels, float inheritedAlpha);

    /// Takes the shapes that follow from this space to the world.
    void SetSpace(const Affine& toWorld) { toPixels = worldToPixels * toWorld; }
    void SetWorldSpace() { toPixels = worldToPixels; }
    /// Surface pixels, from the top left.
    void SetPixelSpace(const Affine& space) { toPixels = space; }
    const Affine& ToPixels() const { return toPixels; }
    /// How many pixels long a unit of the current space is, along its longer axis.
    float PixelsPerUnit() const;
    /// Whether any of a rectangle of the current space could be seen.
    bool Shows(const Rect& rect) const { return toPixels.Bounds(rect).Overlaps(clip); }
    /// Leaves out whatever lies to the right of `x` in the current space.
    void CutAt(float x) { cut = x; }
    /// What the nodes above contribute. It is applied to every colour.
    float Alpha() const { return alpha; }
    platform::Renderer& GetRenderer() const { return renderer; }

    void SetBlend(Blend value);
    /// Chooses the picture for the shapes that follow. False when there is nothing to draw with.
    bool Use(const Sprite& sprite);
    /// The same for some pixels of a texture, or for flat colour with none.
    bool Use(Texture* source, const Rect& texels);

    void Fill(const Quad& quad);
    /// Stretches a part of the picture over a rectangle, with a tint that runs from top to bottom.
    void Fill(const Rect& rect, const Rect& part, const Color& top, const Color& bottom);
    /// A whole sprite, in one tint.
    void Draw(const Sprite& sprite, const Rect& rect, const Color& tint);

private:
    struct Polygon;

    void Emit(const Polygon& polygon);
    void Flush();

    platform::Renderer& renderer;
    DrawList& list;

    Affine worldToPixels;
    Affine toPixels;
    Rect clip;
    std::optional<float> cut;
    float alpha = 1;

    Texture* texture = nullptr;
    Blend blend = Blend::Alpha;
    /// The texture coordinates of the picture's bottom left, and the way from there to its top right.
    Vec2 uvOrigin;
    Vec2 uvSpan;

    Mesh mesh;
    Rect meshBounds;
};
