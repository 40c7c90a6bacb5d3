#pragma once

#include <SDL.h>

#include <memory>

namespace platform {

template <auto Destroy>
struct SdlDeleter {
    void operator()(auto* object) const { Destroy(object); }
};

/// Owns an object of SDL's, given the function that destroys it.
template <typename Object, auto Destroy>
using SdlPointer = std::unique_ptr<Object, SdlDeleter<Destroy>>;

using SdlWindowPointer = SdlPointer<SDL_Window, SDL_DestroyWindow>;

/// Keeps one of SDL's subsystems running.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 flag) : flag(flag), running(SDL_InitSubSystem(flag) == 0) {}

    ~SdlSubsystem()
    {
        if (running) {
            SDL_QuitSubSystem(flag);
        }
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
            SDL_Quit();
        }
    }

    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

    bool IsRunning() const { return running; }

private:
    Uint32 flag;
    bool running;
};

} // namespace platform
