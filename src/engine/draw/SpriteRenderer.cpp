/*
 * Draws a sprite around its node's pivot and mirrors it by swapping the rectangle's edges.
 */
#include "engine/draw/SpriteRenderer.h"

#include "engine/draw/Painter.h"

Rect SpriteRenderer::LocalBounds() const
{
    const Vec2 size = NaturalSize();
    // A size of 2 by 1 with pivot (0.5, 0) spans (-1, 0) to (1, 1).
    const Vec2 corner = -size * GetNode().Pivot();
    return {corner, corner + size};
}

Rect SpriteRenderer::WorldBounds() const
{
    return GetNode().LocalToWorld().Bounds(LocalBounds());
}

void SpriteRenderer::Draw(Painter& painter)
{
    Rect rect = LocalBounds();
    if (flipX) {
        std::swap(rect.min.x, rect.max.x);
    }
    if (flipY) {
        std::swap(rect.min.y, rect.max.y);
    }
    painter.Draw(sprite, rect, color);
}
