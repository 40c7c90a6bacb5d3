/*
 * Records where the node has been and draws a ribbon through those points. `LateUpdate` adds a
 * point at the head after each sufficient step and drops spent ones at the tail. `Draw` derives
 * width, alpha and picture position from each point's age, so a resting node's ribbon shrinks by
 * itself.
 */
#include "engine/effects/Trail.h"

#include "engine/Engine.h"
#include "engine/draw/Painter.h"

namespace {

/// In world units. Shorter steps have no steady direction.
constexpr float MIN_STEP = 0.02f;

} // namespace

void Trail::Clear()
{
    points.clear();
}

void Trail::LateUpdate()
{
    if (!Engine::Draws()) {
        return;
    }
    const double now = Time::Now();
    const Vec2 head = GetNode().Position();
    if (points.empty() || glm::distance(points.back().position, head) >= MIN_STEP) {
        points.push_back({head, now});
    } else if (points.size() == 1) {
        // While the node rests, its lone point stays fresh, so the ribbon doesn't start out
        // already aged when it moves.
        points.back().time = now;
    }
    // One spent point is kept, so that the tail thins out to nothing.
    while (points.size() > 1 && now - points[1].time >= time) {
        points.erase(points.begin());
    }
}

void Trail::OnDisabled()
{
    Clear();
}

void Trail::Draw(Painter& painter)
{
    // The check of `time` also guards the division by it below.
    if (points.size() < 2 || time <= 0 || color.a <= 0 || !painter.Use(sprite)) {
        return;
    }
    const float halfWidth = width * glm::length(GetNode().LocalToWorld().xAxis) / 2;
    const auto crossSection = [&](std::size_t index) {
        const Vec2 ahead = points[std::min(index + 1, points.size() - 1)].position;
        // Runs from the point before to the point after, which smooths corners; at the ends the
        // point itself stands in.
        const Vec2 way = ahead - points[index > 0 ? index - 1 : 0].position;
        // Falls from 1 to 0 with age: 0.5 s into a time of 2 gives 0.75.
        const float life = Clamp01(1 - static_cast<float>(Time::Now() - points[index].time) / time);
        // Where the path doubles back, both neighbours may coincide; the lower bound keeps the
        // division off zero.
        const Vec2 side = Vec2{-way.y, way.x} * (halfWidth * life / std::max(glm::length(way), MIN_STEP));
        const Color tint = color.WithAlpha(color.a * life);
        return std::pair{Painter::Corner{points[index].position - side, {life, 0}, tint},
                         Painter::Corner{points[index].position + side, {life, 1}, tint}};
    };

    painter.SetWorldSpace();
    auto from = crossSection(0);
    for (std::size_t index = 1; index < points.size(); ++index) {
        const auto to = crossSection(index);
        painter.Fill({from.first, to.first, to.second, from.second});
        from = to;
    }
}
