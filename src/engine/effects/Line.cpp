/*
 * Draws a line as a row of sprite repeats, working in a space whose x axis runs from one end to
 * the other.
 */
#include "engine/effects/Line.h"

#include "engine/draw/Painter.h"

void Line::Draw(Painter& painter)
{
    constexpr float MAX_REPEATS = 512;
    const float length = glm::distance(from, to);
    if (length <= 0 || width <= 0 || color.a <= 0 || !painter.Use(sprite)) {
        return;
    }
    const Vec2 along = (to - from) / length;
    painter.SetSpace({along, {-along.y, along.x}, from});

    // An atlas cannot wrap, so each repeat is a quad of its own.
    const float repeat = std::max(width * sprite.Size().x / sprite.Size().y, length / MAX_REPEATS);
    // The first start lies in (-repeat, 0], so scrolling leaves no gap: a scroll of 0.25 starts at
    // -0.75 repeats, and only the last quarter of that one shows.
    for (float start = (scroll - std::ceil(scroll)) * repeat; start < length; start += repeat) {
        const float left = std::max(start, 0.0f);
        const float right = std::min(start + repeat, length);
        const Rect part{{(left - start) / repeat, 0}, {(right - start) / repeat, 1}};
        painter.Fill({{left, -width / 2}, {right, width / 2}}, part, color, color);
    }
}
