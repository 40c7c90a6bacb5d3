/*
 * Translates SDL key codes into the game's keys by searching a table of runs, where a code's
 * offset within its run is also the offset of its key.
 */
#include "platform/desktop/SdlKeys.h"

#include <array>

namespace platform {
namespace {

/// A run of codes that maps onto a run of keys.
struct KeyRun {
    SDL_Keycode firstCode;
    Key firstKey;
    int length = 1;
};

// Runs longer than one rely on the keys being numbered consecutively in the same order as SDL's
// codes. Several codes may share a key, as Return and keypad Enter do.
constexpr auto KEY_RUNS = std::to_array<KeyRun>({
    {SDLK_a, Key::A, 26},           {SDLK_0, Key::Digit0, 10},
    {SDLK_F1, Key::F1, 12},         {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},       {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},         {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},           {SDLK_PAGEUP, Key::PageUp},
    {SDLK_PAGEDOWN, Key::PageDown}, {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},    {SDLK_SPACE, Key::Space},
    {SDLK_TAB, Key::Tab},           {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},     {SDLK_INSERT, Key::Insert},
    {SDLK_PLUS, Key::Plus},         {SDLK_KP_PLUS, Key::Plus},
    {SDLK_MINUS, Key::Minus},       {SDLK_KP_MINUS, Key::Minus},
    {SDLK_LSHIFT, Key::LeftShift},  {SDLK_RSHIFT, Key::RightShift},
    {SDLK_LCTRL, Key::LeftControl}, {SDLK_RCTRL, Key::RightControl},
    {SDLK_LALT, Key::LeftAlt},      {SDLK_RALT, Key::RightAlt},
});

} // namespace

Key TranslateKey(SDL_Keycode code)
{
    for (const KeyRun& run : KEY_RUNS) {
        // A length of 26 accepts offsets 0 to 25.
        if (code >= run.firstCode && code - run.firstCode < run.length) {
            // SDLK_c lies 2 past SDLK_a, so it gives the key 2 past Key::A.
            return static_cast<Key>(static_cast<int>(run.firstKey) + (code - run.firstCode));
        }
    }
    return Key::None;
}

} // namespace platform
