#pragma once

#include "engine/draw/Graphic.h"
#include "engine/draw/Sprite.h"

/// A picture in the world, at its natural size times the node's scale, placed by the node's pivot.
class SpriteRenderer : public Graphic {
public:
    /// A board tile's picture is one world unit wide at scale 1.
    static constexpr float UNITS_PER_WORLD_UNIT = 128;

    explicit SpriteRenderer(Sprite sprite = {}) : sprite(std::move(sprite)) {}

    Sprite sprite;
    bool flipX = false;
    bool flipY = false;

    Vec2 NaturalSize() const { return sprite.Size() / UNITS_PER_WORLD_UNIT; }
    Rect WorldBounds() const;
    void Draw(Painter& painter) override;

private:
    Rect LocalBounds() const;
};
