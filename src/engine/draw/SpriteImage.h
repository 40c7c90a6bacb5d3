#pragma once

#include "engine/draw/Sprite.h"
#include "platform/Image.h"

/// A baked picture's own pixels, cut from its page on disk, as for a window's icon.
std::optional<platform::Image> LoadSpriteImage(const Sprite& sprite);
