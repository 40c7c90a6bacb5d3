#pragma once

#include "engine/draw/Graphic.h"
#include "engine/draw/Sprite.h"

/// A ribbon that its node leaves behind in the world, thinning and fading towards its tail.
class Trail : public Graphic {
public:
    /// `width` is in the node's units; `time` is how long a point of the ribbon lasts.
    Trail(Sprite sprite, float width, float time) : sprite(std::move(sprite)), width(width), time(time) {}

    /// Stretched along the ribbon, with its right edge at the head.
    Sprite sprite;
    float width;
    float time;

    void Clear();
    void Draw(Painter& painter) override;

private:
    struct Point {
        Vec2 position;
        double time = 0;
    };

    void LateUpdate() override;
    void OnDisabled() override;

    /// From the tail to the head.
    std::vector<Point> points;
};
