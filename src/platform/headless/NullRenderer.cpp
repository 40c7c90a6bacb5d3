/*
 * Hands out texture ids backed by nothing but a size, so that callers can run without graphics.
 */
#include "platform/headless/NullRenderer.h"

namespace platform {

TextureId NullRenderer::CreateTexture(int width, int height, std::span<const std::uint8_t>)
{
    if (width <= 0 || height <= 0) {
        return TextureId::None;
    }
    // The count goes on after textures are destroyed, so an old id does not come to mean a newer
    // texture.
    return sizes.emplace(TextureId{++lastId}, Size{width, height}).first->first;
}

TextureId NullRenderer::LoadTexture(const std::filesystem::path& path)
{
    const Size size = ReadImageSize(path);
    return CreateTexture(size.width, size.height, {});
}

Image NullRenderer::ReadPixels()
{
    return Image::Filled(window.SurfaceSize(), Rgba());
}

} // namespace platform
