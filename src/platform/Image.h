#pragma once

#include "platform/Geometry.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;
};

/// A picture in memory: rows from the top, four bytes a pixel in the order RGBA, straight alpha.
struct Image {
    static constexpr int BYTES_PER_PIXEL = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    static Image Filled(Size size, Rgba colour);
};

inline constexpr int MAX_IMAGE_SIDE = 4096;

/// Decodes a PNG file's bytes. Empty when they are damaged or a side exceeds `maxSide`, which is checked before
/// anything is allocated, so the bytes may come from anywhere.
std::optional<Image> DecodeImage(std::string_view bytes, int maxSide = MAX_IMAGE_SIDE);
std::optional<Image> LoadImage(const std::filesystem::path& path);
/// A PNG file's size, from its header alone. Empty when the file is missing or is no PNG.
Size ReadImageSize(const std::filesystem::path& path);

/// The bytes of a PNG file; none for an empty image.
std::string EncodePng(const Image& image);
[[nodiscard]] bool SavePng(const Image& image, const std::filesystem::path& path);

} // namespace platform
