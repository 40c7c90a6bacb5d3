#pragma once

namespace platform {

/// A size in pixels.
struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

/// A rectangle of pixels, measured from the top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// The largest rectangle of the given shape that fits in the middle of `area`. It is never empty.
PixelRect Letterbox(Size shape, Size area);

} // namespace platform
