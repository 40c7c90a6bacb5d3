#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace baker {

/// Red, green, blue and straight alpha.
using Pixel = std::array<uint8_t, 4>;
constexpr size_t ALPHA = 3;

struct Image {
    Image(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

    static Image FromPng(std::string_view png);

    /// Takes packed rows of premultiplied ARGB words, as cairo and FreeType make them.
    static Image FromPremultiplied(const unsigned char* data, int width, int height);

    static Image FromSvg(std::string_view svg, int width, int height);

    std::string ToPng() const;

    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }

    /// The pixel there, or the nearest one on the edge.
    const Pixel& Nearest(int x, int y) const;

    /// Copies `source` to (left, top) and repeats its edges for `margin` pixels all round.
    void Paste(const Image& source, int left, int top, int margin);

    /// Gives clear pixels the colour of their visible neighbours, so that filtering draws no dark fringe.
    void BleedColours();

    /// Close to a Gaussian blur of that deviation, but without fading at the edges.
    void Blur(double deviation);

    int width;
    int height;
    std::vector<Pixel> pixels;
};

} // namespace baker
