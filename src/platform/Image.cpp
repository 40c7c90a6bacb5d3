/*
 * Converts between PNG data and RGBA pixels through libpng's simplified API. Reading takes two
 * steps, the header and then the pixels, so the size can be checked or returned without decoding.
 * LoadImage and SavePng go through the in-memory functions, while ReadImageSize lets libpng open
 * the file.
 */
#include "platform/Image.h"

#include "platform/Files.h"

#include <png.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <utility>

namespace platform {
namespace {

/// libpng's description of an image, freed on every path.
struct Png : png_image {
    // libpng refuses an image whose version is not set, and the other fields must start at zero.
    Png() : png_image{} { version = PNG_IMAGE_VERSION; }
    ~Png() { png_image_free(this); }
    Png(const Png&) = delete;
    Png& operator=(const Png&) = delete;
};

std::size_t ByteCount(const Image& image)
{
    // Widened before multiplying, so the product is not computed in int.
    return static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * Image::BYTES_PER_PIXEL;
}

} // namespace

Image Image::Filled(Size size, Rgba colour)
{
    Image image{size.width, size.height};
    image.pixels.resize(ByteCount(image));
    for (std::size_t offset = 0; offset < image.pixels.size(); offset += BYTES_PER_PIXEL) {
        std::memcpy(&image.pixels[offset], &colour, BYTES_PER_PIXEL);
    }
    return image;
}

std::optional<Image> DecodeImage(std::string_view bytes, int maxSide)
{
    Png png;
    // The sides are unsigned and maxSide is signed, which cmp_greater compares by value.
    if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) == 0 ||
        std::cmp_greater(std::max(png.width, png.height), maxSide)) {
        return std::nullopt;
    }
    png.format = PNG_FORMAT_RGBA;
    Image image{static_cast<int>(png.width), static_cast<int>(png.height)};
    image.pixels.resize(ByteCount(image));
    // A row stride of 0 means rows packed without gaps, which matches ByteCount.
    if (png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr) == 0) {
        return std::nullopt;
    }
    return image;
}

std::optional<Image> LoadImage(const std::filesystem::path& path)
{
    const auto bytes = ReadFile(path);
    return bytes ? DecodeImage(*bytes) : std::nullopt;
}

Size ReadImageSize(const std::filesystem::path& path)
{
    Png png;
    if (png_image_begin_read_from_file(&png, path.c_str()) == 0) {
        return {};
    }
    return {static_cast<int>(png.width), static_cast<int>(png.height)};
}

std::string EncodePng(const Image& image)
{
    if (image.width <= 0 || image.height <= 0 || image.pixels.size() != ByteCount(image)) {
        return {};
    }
    Png png;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    // An upper bound for the buffer; the write then puts the true length in size, and the string
    // is cut to it.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    const bool written = png_image_write_to_memory(&png, bytes.data(), &size, 0, image.pixels.data(), 0, nullptr) != 0;
    bytes.resize(written ? size : 0);
    return bytes;
}

bool SavePng(const Image& image, const std::filesystem::path& path)
{
    const std::string bytes = EncodePng(image);
    if (bytes.empty()) {
        return false;
    }
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    // Closing flushes, so good() also covers a write that fails late.
    file.close();
    return file.good();
}

} // namespace platform
