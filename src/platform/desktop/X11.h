#pragma once

#include "platform/Image.h"

struct SDL_Window;

namespace platform {

/// Under X, the colour that a window shows wherever nothing has been drawn yet. Elsewhere it does nothing.
void SetWindowBackground(SDL_Window* window, Rgba colour);

} // namespace platform
