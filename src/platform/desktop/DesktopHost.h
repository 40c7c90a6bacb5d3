#pragma once

#include "platform/Host.h"

namespace platform {

class SdlSubsystem;

/// A real window, sound, the network and the computer's clock.
class DesktopHost final : public Host {
public:
    /// Throws FatalError when the game cannot run here.
    explicit DesktopHost(LaunchOptions launchOptions);
    ~DesktopHost() override;

private:
    /// SDL's sound stays up even without a device: stopping it waits out the nap of its device watcher, which would
    /// hold back the first frame by a tenth of a second.
    std::unique_ptr<SdlSubsystem> sound;
};

/// A renderer that really draws, at the window's surface size, but needs no display. It can replace a headless host's
/// own before any texture is made. Throws FatalError.
std::unique_ptr<Renderer> MakeOffscreenRenderer(const Window& window);

/// Opens a window, shows one empty frame and closes it: the least that any program with a window pays, against which
/// the game's start-up and memory are measured. Throws FatalError.
void ShowBareWindow(Size size);

} // namespace platform
