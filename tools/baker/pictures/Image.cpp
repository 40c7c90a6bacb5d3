/*
 * Reads, renders, filters and writes pictures as rows of RGBA pixels with straight alpha. PNG data
 * goes through libpng's simplified interface, and SVG is drawn by librsvg onto a cairo surface
 * whose premultiplied words are then converted. BleedColours and Blur share Average, which weights
 * colour by alpha so that clear pixels never darken the result. Failures of libpng and librsvg
 * become exceptions through the two Check functions.
 */
#include "baker/pictures/Image.h"

#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace baker {

namespace {

/// The mean colour of the pixels within reach, each weighted by its alpha, and their mean alpha.
Pixel Average(const Image& image, int x, int y, int reachX, int reachY)
{
    std::array<int, 4> sum{};
    for (int row = y - reachY; row <= y + reachY; ++row) {
        for (int column = x - reachX; column <= x + reachX; ++column) {
            const Pixel& pixel = image.Nearest(column, row);
            for (size_t channel = 0; channel < ALPHA; ++channel) {
                sum[channel] += pixel[channel] * pixel[ALPHA];
            }
            sum[ALPHA] += pixel[ALPHA];
        }
    }
    // Adding half the divisor rounds to nearest, and a window of clear pixels only, whose alpha
    // sum is 0, gives 0.
    const auto divide = [](int total, int by) { return static_cast<uint8_t>(by == 0 ? 0 : (total + by / 2) / by); };
    // One opaque red pixel beside two clear ones gives red 65025 / 255 = 255 and alpha 255 / 3 =
    // 85: the colour stays full and only the alpha falls.
    return {divide(sum[0], sum[ALPHA]), divide(sum[1], sum[ALPHA]), divide(sum[2], sum[ALPHA]),
            divide(sum[ALPHA], (2 * reachX + 1) * (2 * reachY + 1))};
}

Image BoxBlur(const Image& image, int reachX, int reachY)
{
    // A separate result keeps pixels that are already blurred out of the averages still to come.
    Image result(image.width, image.height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            result.At(x, y) = Average(image, x, y, reachX, reachY);
        }
    }
    return result;
}

void Check(int succeeded, const png_image& png)
{
    if (!succeeded) {
        throw std::runtime_error(png.message);
    }
}

// Takes ownership of the error; the exception copies the message before the error is freed.
void Check(GError* error)
{
    if (error) {
        const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
        throw std::runtime_error(owned->message);
    }
}

} // namespace

Image Image::FromPng(std::string_view png)
{
    png_image header{.version = PNG_IMAGE_VERSION};
    Check(png_image_begin_read_from_memory(&header, png.data(), png.size()), header);
    // Set between the two calls: the first fills in the header from the file, and the second
    // converts to the format asked for here.
    header.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(header.width), static_cast<int>(header.height));
    Check(png_image_finish_read(&header, nullptr, image.pixels.data(), 0, nullptr), header);
    return image;
}

Image Image::FromPremultiplied(const unsigned char* data, int width, int height)
{
    Image image(width, height);
    for (Pixel& pixel : image.pixels) {
        uint32_t word = 0;
        std::memcpy(&word, data, sizeof word);
        data += sizeof word;
        // Clear pixels keep the zeros they were created with, which also avoids dividing by 0.
        if (const uint32_t alpha = word >> 24; alpha != 0) {
            const auto straight = [&](int shift) {
                // Undoes the premultiplication, rounded: red 64 at alpha 128 gives (64 * 255 + 64)
                // / 128 = 128. The cap holds back a colour that exceeds its alpha.
                return static_cast<uint8_t>(std::min(255U, ((word >> shift & 0xff) * 255 + alpha / 2) / alpha));
            };
            pixel = {straight(16), straight(8), straight(0), static_cast<uint8_t>(alpha)};
        }
    }
    return image;
}

Image Image::FromSvg(std::string_view svg, int width, int height)
{
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    // GLib wants the error to be null on entry, so it is checked before it is passed on again.
    Check(error);

    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error);
    Check(error);

    // Cairo may hold back drawing until the flush, so it must come before the pixels are read
    // directly.
    cairo_surface_flush(surface.get());
    return FromPremultiplied(cairo_image_surface_get_data(surface.get()), width, height);
}

std::string Image::ToPng() const
{
    png_image header{.version = PNG_IMAGE_VERSION,
                     .width = static_cast<png_uint_32>(width),
                     .height = static_cast<png_uint_32>(height),
                     .format = PNG_FORMAT_RGBA,
                     .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound, so one write is enough; the call then sets the size to the bytes used.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(header);
    std::string png(size, '\0');
    Check(png_image_write_to_memory(&header, png.data(), &size, 0, pixels.data(), 0, nullptr), header);
    return png.substr(0, size);
}

const Pixel& Image::Nearest(int x, int y) const
{
    return pixels[static_cast<size_t>(std::clamp(y, 0, height - 1)) * width + std::clamp(x, 0, width - 1)];
}

void Image::Paste(const Image& source, int left, int top, int margin)
{
    for (int y = -margin; y < source.height + margin; ++y) {
        for (int x = -margin; x < source.width + margin; ++x) {
            // At checks no bounds, so the target must have room for the source and its margin on
            // all four sides.
            At(left + x, top + y) = source.Nearest(x, y);
        }
    }
}

void Image::BleedColours()
{
    constexpr int REACH = 2;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y)[ALPHA] == 0) {
                // Working in place does no harm: pixels filled earlier have alpha 0 again and so
                // carry no weight here.
                At(x, y) = Average(*this, x, y, REACH, REACH);
                At(x, y)[ALPHA] = 0;
            }
        }
    }
}

void Image::Blur(double deviation)
{
    // Three box blurs of reach r have a deviation of about r + 1/2.
    const int reach = std::max(1, static_cast<int>(deviation));
    // A row pass and a column pass cover the same square for less: with a reach of 3 they read 7 +
    // 7 pixels instead of 49.
    for (int pass = 0; pass < 3; ++pass) {
        *this = BoxBlur(BoxBlur(*this, reach, 0), 0, reach);
    }
}

} // namespace baker
