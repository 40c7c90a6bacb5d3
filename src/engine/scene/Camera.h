#pragma once

#include "engine/base/Math.h"

class Node;

/// The one orthographic view, centred on the world's origin. Its shape is fixed for the run.
namespace Camera {

inline constexpr float WORLD_HEIGHT = 10;
inline constexpr float CANVAS_WIDTH = 1080;

/// Width over height.
float Aspect();
Vec2 WorldSize();
Rect WorldRect();
/// In pixels, which are counted from the bottom left.
Vec2 ScreenSize();
Vec2 ScreenToWorld(Vec2 pixels);
Vec2 WorldToScreen(Vec2 world);

/// The size of the screen in interface units.
Vec2 CanvasSize();
/// The world length of one interface unit.
float CanvasScale();
/// Adds a root for interface nodes that covers the screen. `parent` must be unscaled and at the origin.
Node& AddCanvas(Node& parent, const char* name, int sortingOrder);

} // namespace Camera
