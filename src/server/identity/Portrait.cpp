/*
 * Draws a picture from a name alone: bytes of the name's digest pick the colours, discs are
 * painted over one another into a square of pixels, and libpng packs the result into a string.
 * Nothing random goes in, so the same name gives the same picture again.
 */
#include "server/identity/Portrait.h"

#include "server/Secrets.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace server {
namespace {

using Colour = std::array<std::uint8_t, 3>;

constexpr int SIZE = 128;
constexpr Colour INK{0x2a, 0x1a, 0x5e};
constexpr Colour WHITE{0xff, 0xff, 0xff};
constexpr std::array<Colour, 6> BACKDROPS{{{0x1f, 0x9b, 0xf0},
                                           {0x52, 0xc2, 0x27},
                                           {0xf2, 0x3d, 0x4d},
                                           {0xa2, 0x4d, 0xf0},
                                           {0xff, 0x8f, 0x1f},
                                           {0x5a, 0x49, 0xb8}}};
constexpr std::array<Colour, 5> FACES{
    {{0xff, 0xe9, 0x6b}, {0xff, 0xe9, 0xc2}, {0xc8, 0xf5, 0x96}, {0xb4, 0xe6, 0xff}, {0xf0, 0xcd, 0xff}}};

struct Disc {
    float x;
    float y;
    float radius;
    Colour colour;
};

/// Fades over one pixel, for a smooth edge.
void Paint(std::vector<Colour>& pixels, const Disc& disc)
{
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            // Cover is 1 well inside, 0 outside, and partial in the last pixel before the edge. At
            // 7.4 pixels from the centre of a disc of radius 8 it is 0.6, so a red of 42 over 255
            // becomes 127.
            const float cover = std::clamp(disc.radius - std::hypot(x - disc.x, y - disc.y), 0.0f, 1.0f);
            Colour& pixel = pixels[y * SIZE + x];
            std::ranges::transform(pixel, disc.colour, pixel.begin(), [&](float under, float over) {
                return static_cast<std::uint8_t>(std::lerp(under, over, cover));
            });
        }
    }
}

std::string EncodePng(const std::vector<Colour>& pixels)
{
    png_image image{.version = PNG_IMAGE_VERSION, .width = SIZE, .height = SIZE, .format = PNG_FORMAT_RGB};
    // An upper bound for this image size; the write puts the real length in its place, and the
    // resize cuts off the rest.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string file(size, '\0');
    if (!png_image_write_to_memory(&image, file.data(), &size, 0, pixels.data(), 0, nullptr)) {
        throw std::runtime_error(image.message);
    }
    file.resize(size);
    return file;
}

} // namespace

std::string DrawPortrait(std::string_view name)
{
    const std::string dice = Digest::Of(name).bytes;
    // The cast makes the byte 0 to 255 even where char is signed, so the choice is the same on all
    // platforms: 200 % 5 takes the first face.
    const Colour face = FACES[static_cast<std::uint8_t>(dice[0]) % FACES.size()];
    std::vector pixels(SIZE * SIZE, BACKDROPS[static_cast<std::uint8_t>(dice[1]) % BACKDROPS.size()]);
    // Order matters, since later discs cover earlier ones. The smile is what the face-coloured
    // disc leaves of the ink one: they end at y 85 and 95, so ten pixels show at its lowest point.
    const Disc shapes[] = {
        {64, 66, 52, INK}, {64, 64, 47, face},   // The head,
        {64, 72, 23, INK}, {64, 58, 27, face},   // the smile
        {47, 54, 8, INK},  {45, 51, 3.5, WHITE}, // and the eyes.
        {81, 54, 8, INK},  {79, 51, 3.5, WHITE},
    };
    for (const Disc& disc : shapes) {
        Paint(pixels, disc);
    }
    return EncodePng(pixels);
}

} // namespace server
