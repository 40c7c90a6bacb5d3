#pragma once

#include "engine/Engine.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"
#include "platform/headless/HeadlessHost.h"

#include <set>

/// Remembers the latest frame's draw calls, and which textures exist.
class RecordingRenderer final : public platform::Renderer {
public:
    using TextureId = platform::TextureId;

    struct Call {
        TextureId texture;
        platform::Blend blend;
        std::vector<platform::Vertex> vertices;
    };

    bool Draws() const override { return true; }
    TextureId CreateTexture(int, int, std::span<const std::uint8_t>) override { return NewTexture(); }
    TextureId LoadTexture(const std::filesystem::path&) override { return NewTexture(); }
    void UpdateTexture(TextureId, platform::PixelRect, std::span<const std::uint8_t>) override { ++updates; }
    void DestroyTexture(TextureId texture) override { textures.erase(texture); }
    platform::Size TextureSize(TextureId) const override { return {2048, 2048}; }
    void BeginFrame(platform::Rgba) override { calls.clear(); }
    void Draw(TextureId texture, platform::Blend blend, const std::optional<platform::PixelRect>& clip,
              std::span<const platform::Vertex> vertices, std::span<const int> indices) override;
    void EndFrame() override {}
    platform::Image ReadPixels() override { return {}; }

    /// Of all the calls, in order.
    std::vector<platform::Vertex> Vertices() const;
    /// Around all the vertices, in pixels from the top left.
    Rect Bounds() const;

    std::vector<Call> calls;
    std::set<TextureId> textures;
    std::uint32_t texturesMade = 0;
    int updates = 0;

private:
    TextureId NewTexture() { return *textures.insert(TextureId{++texturesMade}).first; }
};

/// A run with an empty canvas, whose units are the screen's pixels.
class Stage {
public:
    enum class Mode { Recorded, Headless };

    explicit Stage(Mode mode = Mode::Recorded);

    /// A component on a new node of the canvas.
    template <class T, class... Args>
    T& Place(Vec2 position, Vec2 size, Args&&... args)
    {
        return AddNode(*canvas, position, size).Add<T>(std::forward<Args>(args)...);
    }
    static Node& AddNode(Node& parent, Vec2 position, Vec2 size);
    /// In frames of a sixtieth of a second, at least one.
    void Advance(double seconds = 0);

    platform::HeadlessHost host;
    /// None when headless.
    RecordingRenderer* screen = nullptr;
    std::vector<std::string> errors;
    std::optional<Engine> engine;
    Ref<Node> canvas;
};
