#pragma once

#include "platform/Event.h"

#include <SDL_keyboard.h>

namespace platform {

/// `Key::None` for a key that the game has no name for.
Key TranslateKey(SDL_Keycode code);

} // namespace platform
