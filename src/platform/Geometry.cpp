#include "platform/Geometry.h"

#include <algorithm>

namespace platform {

PixelRect Letterbox(Size shape, Size area)
{
    // The height is derived from the width and rounded down: a little taller, and 9:16 would be classed as another
    // shape.
    const int width = std::max(1, std::min(area.width, area.height * shape.width / shape.height));
    const int height = std::max(1, width * shape.height / shape.width);
    return {(area.width - width) / 2, (area.height - height) / 2, width, height};
}

} // namespace platform
