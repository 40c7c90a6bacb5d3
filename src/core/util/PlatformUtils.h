#pragma once

#include "core/types/AspectRatio.h"

namespace PlatformUtils {

/// The developers' platform: a mouse, the developer keys, and rewards without an ad.
bool isWindows();
bool isAndroid();
bool isApple();
AspectRatio GetAspectRatio();

} // namespace PlatformUtils

/// A figure for each shape of screen.
struct PerAspectRatio {
    float ratio9To16 = 1;
    float ratio3To5 = 1;
    float ratio3To4 = 1;
    float ratio2To3 = 1;
    float ratio5To8 = 1;
    float other = 1;

    /// The figure for this screen.
    float Current() const;
};
