#pragma once

#include "platform/Host.h"

namespace platform {

/// A real window, sound, the network and the computer's clock.
class DesktopHost final : public Host {
public:
    /// Throws FatalError when the game cannot run here.
    explicit DesktopHost(LaunchOptions launchOptions);
};

/// A renderer that really draws, at the window's surface size, but needs no display. It can replace a headless host's
/// own before any texture is made. Throws FatalError.
std::unique_ptr<Renderer> MakeOffscreenRenderer(const Window& window);

/// Opens a window, shows one empty frame and closes it: the least that any program with a window pays, against which
/// the game's start-up and memory are measured. Throws FatalError.
void ShowBareWindow(Size size);

} // namespace platform
