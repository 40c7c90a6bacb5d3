/*
 * Converts between screen pixels, world units and interface units. All sizes but the screen's
 * follow from the fixed world height, the fixed canvas width and the aspect ratio: a 9:16 shape
 * gives a world of 5.625 by 10 and a canvas of 1080 by 1920.
 */
#include "engine/scene/Camera.h"

#include "engine/scene/Node.h"
#include "platform/Host.h"

namespace Camera {

float Aspect()
{
    // The shape that was asked for, which the window's whole pixels can only approximate.
    const platform::Size shape = platform::Current().options.size;
    return static_cast<float>(shape.width) / static_cast<float>(shape.height);
}

Vec2 WorldSize()
{
    return {WORLD_HEIGHT * Aspect(), WORLD_HEIGHT};
}

Rect WorldRect()
{
    return Rect::Around({}, WorldSize());
}

Vec2 ScreenSize()
{
    const platform::Size size = platform::Current().window->SurfaceSize();
    // At least 1 each way, so that `ScreenToWorld` does not divide by zero when the surface is
    // empty.
    return {std::max(size.width, 1), std::max(size.height, 1)};
}

Vec2 ScreenToWorld(Vec2 pixels)
{
    // The middle of the screen gives (0, 0); in a 9:16 shape pixel (0, 0) gives (-2.8125, -5).
    return (pixels / ScreenSize() - 0.5f) * WorldSize();
}

Vec2 WorldToScreen(Vec2 world)
{
    return (world / WorldSize() + 0.5f) * ScreenSize();
}

Vec2 CanvasSize()
{
    return {CANVAS_WIDTH, CANVAS_WIDTH / Aspect()};
}

float CanvasScale()
{
    return WorldSize().x / CANVAS_WIDTH;
}

Node& AddCanvas(Node& parent, const char* name, int sortingOrder)
{
    Node& canvas = parent.AddChild(name);
    canvas.SetSize(CanvasSize());
    canvas.SetScale(CanvasScale());
    canvas.sortingOrder = sortingOrder;
    return canvas;
}

} // namespace Camera
