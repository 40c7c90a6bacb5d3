#pragma once

#include "platform/Renderer.h"
#include "platform/Window.h"

#include <map>

namespace platform {

/// Draws nothing and decodes nothing. It keeps only the textures' sizes, and reads back a black surface.
class NullRenderer final : public Renderer {
public:
    explicit NullRenderer(const Window& window) : window(window) {}

    bool Draws() const override { return false; }

    TextureId CreateTexture(int width, int height, std::span<const std::uint8_t> rgba) override;
    TextureId LoadTexture(const std::filesystem::path& path) override;
    void UpdateTexture(TextureId, PixelRect, std::span<const std::uint8_t>) override {}
    void DestroyTexture(TextureId texture) override { sizes.erase(texture); }
    Size TextureSize(TextureId texture) const override { return sizes.contains(texture) ? sizes.at(texture) : Size(); }

    void BeginFrame(Rgba) override {}
    void Draw(TextureId, Blend, const std::optional<PixelRect>&, std::span<const Vertex>, std::span<const int>) override
    {}
    void EndFrame() override {}
    Image ReadPixels() override;

    /// The textures that are alive, for finding leaks.
    std::size_t TextureCount() const { return sizes.size(); }

private:
    const Window& window;
    std::map<TextureId, Size> sizes;
    std::uint32_t lastId = 0;
};

} // namespace platform
