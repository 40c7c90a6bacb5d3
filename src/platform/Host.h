#pragma once

#include "platform/AudioDevice.h"
#include "platform/Clock.h"
#include "platform/CommandLine.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Preferences.h"
#include "platform/Renderer.h"
#include "platform/Settings.h"
#include "platform/Window.h"

#include <memory>

namespace platform {

/// Everything that the game needs of the machine. DesktopHost and HeadlessHost fill one in.
struct Host {
    virtual ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    LaunchOptions options;
    std::unique_ptr<Files> files;
    Settings settings;
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<Clock> clock;
    std::unique_ptr<Device> device;
    std::unique_ptr<Http> http;
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<AudioDevice> audio;

protected:
    /// Opens the files, the settings and the preferences, and becomes the running host. Throws FatalError.
    explicit Host(LaunchOptions launchOptions);

    /// The facts that do not depend on the machine: those of the options, the version and the stored device id.
    DeviceFacts CommonFacts() const;
};

/// The newest host that is still alive. Throws std::logic_error when there is none.
Host& Current();
bool HasHost();

} // namespace platform
