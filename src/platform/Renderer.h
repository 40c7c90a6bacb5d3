#pragma once

#include "platform/Geometry.h"
#include "platform/Image.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace platform {

/// Drawing with `None` fills the triangles with their vertex colours.
enum class TextureId : std::uint32_t { None };

enum class Blend { Alpha, Additive };

/// A corner of a triangle: surface pixels from the top left, a straight-alpha tint, and a place in the texture from
/// (0, 0) at its top left to (1, 1).
struct Vertex {
    float x, y;
    std::uint8_t r, g, b, a;
    float u, v;
    /// Brightens what lies behind it, as `Blend::Additive` would, although the call is alpha-blended. Only a renderer
    /// that `MixesBlends` is given such corners.
    bool adds = false;
};

/// Draws textured triangles on the window's surface. All pixels passed in are straight-alpha RGBA.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// False when nothing is shown, so that work that only the eye would see can be skipped.
    virtual bool Draws() const = 0;
    /// True when additive light and alpha-blended pictures can share a call, through `Vertex::adds`. Effects lay the
    /// two over each other all the time, and would otherwise take a call each.
    virtual bool MixesBlends() const { return false; }

    /// A texture that can be updated later. With no pixels it starts transparent. `None` when it cannot be made.
    virtual TextureId CreateTexture(int width, int height, std::span<const std::uint8_t> rgba) = 0;
    /// A PNG file as a texture that stays smooth when drawn small. `None` when the file is missing or is no PNG; one
    /// found damaged only while it is decoded stays transparent, and the log says so.
    virtual TextureId LoadTexture(const std::filesystem::path& path) = 0;
    /// `rgba` holds just the region's rows, tightly packed.
    virtual void UpdateTexture(TextureId texture, PixelRect region, std::span<const std::uint8_t> rgba) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;
    /// Empty for an unknown texture.
    virtual Size TextureSize(TextureId texture) const = 0;

    virtual void BeginFrame(Rgba clearColour) = 0;
    /// Every three indices make a triangle.
    virtual void Draw(TextureId texture, Blend blend, const std::optional<PixelRect>& clip,
                      std::span<const Vertex> vertices, std::span<const int> indices) = 0;
    virtual void EndFrame() = 0;

    /// What has been drawn since BeginFrame, at the surface's size. It may be called before or after EndFrame.
    virtual Image ReadPixels() = 0;
};

} // namespace platform
