/*
 * Reads a sprite's whole page from disk again and copies out the sprite's rectangle row by row,
 * without using the renderer.
 */
#include "engine/draw/SpriteImage.h"

#include "engine/draw/SpriteData.h"
#include "engine/draw/Texture.h"

std::optional<platform::Image> LoadSpriteImage(const Sprite& sprite)
{
    const SpriteData* data = sprite.Data();
    const auto page = data && data->texture ? platform::LoadImage(data->texture->File()) : std::nullopt;
    if (!page) {
        return std::nullopt;
    }
    // Limited to the page, so that the row copies below stay within its pixels. A rectangle left
    // without area gives no image.
    const glm::ivec2 from = glm::max(glm::ivec2(data->texels.min), 0);
    const glm::ivec2 to = glm::min(glm::ivec2(data->texels.max), {page->width, page->height});
    if (to.x <= from.x || to.y <= from.y) {
        return std::nullopt;
    }
    platform::Image image{to.x - from.x, to.y - from.y, {}};
    for (int y = from.y; y < to.y; ++y) {
        // Pixels lie row by row: x 10, y 3 on a 256 wide page starts at pixel 778.
        const auto row = page->pixels.begin() + (y * page->width + from.x) * platform::Image::BYTES_PER_PIXEL;
        image.pixels.insert(image.pixels.end(), row, row + image.width * platform::Image::BYTES_PER_PIXEL);
    }
    return image;
}
