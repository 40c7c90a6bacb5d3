/*
 * Opens a window, clears it and presents one frame, using SDL directly, and throws FatalError when
 * any of the setup fails. The handles are released in reverse order on return: renderer, window,
 * then the video subsystem.
 */
#include "platform/FatalError.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/Sdl.h"

#include <fmt/format.h>

namespace platform {

void ShowBareWindow(Size size)
{
    const SdlSubsystem video(SDL_INIT_VIDEO);
    if (!video.IsRunning()) {
        throw FatalError(fmt::format("There is no display ({}).", SDL_GetError()));
    }
    const SdlWindowPointer window(SDL_CreateWindow("Tumblix Crush", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                   size.width, size.height, SDL_WINDOW_ALLOW_HIGHDPI));
    const SdlPointer<SDL_Renderer, SDL_DestroyRenderer> renderer(
        window ? SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED) : nullptr);
    // A failed window also leaves the renderer null, so this one check covers both.
    if (!renderer) {
        throw FatalError(fmt::format("Cannot open a window ({}).", SDL_GetError()));
    }
    SDL_RenderClear(renderer.get());
    SDL_RenderPresent(renderer.get());
}

} // namespace platform
