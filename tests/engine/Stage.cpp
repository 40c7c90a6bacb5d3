/*
 * Runs an engine on a headless host and, in Recorded mode, swaps in a renderer that keeps the draw
 * calls for tests to inspect. Advance plays fixed frames, and Vertices and Bounds then read what
 * the latest one drew.
 */
#include "engine/Stage.h"

#include <gtest/gtest.h>

void RecordingRenderer::Draw(TextureId texture, platform::Blend blend, const std::optional<platform::PixelRect>&,
                             std::span<const platform::Vertex> vertices, std::span<const int> indices)
{
    // Only handles that were given out and not yet destroyed are accepted, besides None.
    EXPECT_TRUE(texture == TextureId::None || textures.contains(texture)) << "A texture was freed too soon";
    EXPECT_LT(std::ranges::max(indices), std::ssize(vertices));
    calls.push_back({texture, blend, {vertices.begin(), vertices.end()}});
}

std::vector<platform::Vertex> RecordingRenderer::Vertices() const
{
    std::vector<platform::Vertex> all;
    for (const Call& call : calls) {
        all.insert(all.end(), call.vertices.begin(), call.vertices.end());
    }
    return all;
}

Rect RecordingRenderer::Bounds() const
{
    // Starts inside out, so the first vertex sets both corners. With no vertices it stays that
    // way.
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const platform::Vertex& vertex : Vertices()) {
        const Vec2 point{vertex.x, vertex.y};
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

Stage::Stage(Mode mode)
{
    if (mode == Mode::Recorded) {
        auto recorder = std::make_unique<RecordingRenderer>();
        // The plain pointer is taken before the move; the host owns the renderer from then on.
        screen = recorder.get();
        host.renderer = std::move(recorder);
    }
    engine.emplace(host, 1);
    // The listener keeps this stage's address, so a stage must stay where it was built.
    Errors::Listen([this](const std::string& message) { errors.push_back(message); });
    canvas = Camera::AddCanvas(Scenes::Top(), "Canvas", 0);
}

Node& Stage::AddNode(Node& parent, Vec2 position, Vec2 size)
{
    Node& node = parent.AddChild();
    node.SetAnchoredPosition(position);
    node.SetSize(size);
    return node;
}

void Stage::Advance(double seconds)
{
    constexpr double FRAME = 1.0 / 60;
    // Rounds to whole frames: 0.5 seconds gives 30, and 0 still gives one.
    for (long frames = std::max(std::lround(seconds / FRAME), 1L); frames > 0; --frames) {
        engine->Step(FRAME);
    }
}
