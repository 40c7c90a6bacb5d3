#include "platform/desktop/X11.h"

#include <SDL_syswm.h>

#include <bit>
#include <limits>

namespace platform {
namespace {

constexpr int CHANNEL_BITS = 8;

/// A channel's value spread over the bits of its mask. A direct-colour visual that SDL has set up maps each value to
/// itself.
unsigned long Place(std::uint8_t value, unsigned long mask)
{
    const int width = std::popcount(mask);
    const unsigned long scaled = width >= CHANNEL_BITS ? static_cast<unsigned long>(value) << (width - CHANNEL_BITS)
                                                       : static_cast<unsigned long>(value) >> (CHANNEL_BITS - width);
    return (scaled << std::countr_zero(mask)) & mask;
}

} // namespace

void SetWindowBackground(SDL_Window* window, Rgba colour)
{
    SDL_SysWMinfo system{};
    SDL_VERSION(&system.version);
    if (SDL_GetWindowWMInfo(window, &system) != SDL_TRUE || system.subsystem != SDL_SYSWM_X11) {
        return;
    }
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(system.info.x11.display, system.info.x11.window, &attributes) == 0 ||
        attributes.visual == nullptr ||
        (attributes.visual->c_class != TrueColor && attributes.visual->c_class != DirectColor)) {
        return;
    }
    const Visual& visual = *attributes.visual;
    const unsigned long colours = visual.red_mask | visual.green_mask | visual.blue_mask;
    // Whatever bits the colours leave, as in a visual with alpha, are set, so that the background is opaque.
    const unsigned long depth = attributes.depth >= std::numeric_limits<unsigned long>::digits
                                    ? ~0UL
                                    : (1UL << static_cast<unsigned>(attributes.depth)) - 1;
    XSetWindowBackground(system.info.x11.display, system.info.x11.window,
                         Place(colour.r, visual.red_mask) | Place(colour.g, visual.green_mask) |
                             Place(colour.b, visual.blue_mask) | (depth & ~colours));
}

} // namespace platform
