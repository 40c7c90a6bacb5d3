#pragma once

#include "engine/base/Math.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
struct Image;
}
struct SpriteData;

/// A shared handle to a picture. Its texture is loaded when first drawn and freed with the last handle to any
/// picture on it. Keep none in a static: they must not outlive the run.
class Sprite {
public:
    /// No picture: nothing is drawn.
    Sprite() = default;
    /// A baked picture, such as "icons/coin". An unknown name is reported through `Errors` and gives no picture.
    Sprite(const char* name);
    Sprite(const std::string& name);

    /// A picture that was made or downloaded at run time.
    static Sprite FromImage(const platform::Image& image);
    /// Plain white, one unit square, with no texture.
    static Sprite Flat();
    static bool Exists(const std::string& name);
    /// The baked names that start with `prefix`, sorted.
    static std::vector<std::string> Names(const std::string& prefix = {});

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const;
    /// In interface units.
    Vec2 Size() const;
    /// The borders that keep their size when it is stretched; all 0 for a plain picture.
    Insets Slice() const;
    bool IsSliced() const;
    const SpriteData* Data() const { return data.get(); }

private:
    std::shared_ptr<const SpriteData> data;
};
