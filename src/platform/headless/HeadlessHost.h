#pragma once

#include "platform/Host.h"
#include "platform/headless/FakeHttp.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/headless/HeadlessWindow.h"
#include "platform/headless/ManualClock.h"
#include "platform/headless/SilentAudio.h"
#include "platform/headless/TemporaryFolder.h"

namespace platform {

/// A host for tests and tools: real files, but a clock, input and a network that the program controls, and nothing to
/// see or hear. With no home in the options it lives in a temporary one of its own.
///
/// It is a TemporaryFolder first so that the folder is made before the host's files and removed after them.
class HeadlessHost final : private TemporaryFolder, public Host {
public:
    explicit HeadlessHost(LaunchOptions launchOptions = {});

    /// Replaces the scripted network with the real client, which trusts the settings' CA file.
    void UseRealHttp();

    /// The parts as their own types. Each throws std::bad_cast once that part has been replaced.
    ManualClock& TestClock() { return dynamic_cast<ManualClock&>(*clock); }
    HeadlessWindow& TestWindow() { return dynamic_cast<HeadlessWindow&>(*window); }
    HeadlessDevice& TestDevice() { return dynamic_cast<HeadlessDevice&>(*device); }
    FakeHttp& TestHttp() { return dynamic_cast<FakeHttp&>(*http); }
    SilentAudio& TestAudio() { return dynamic_cast<SilentAudio&>(*audio); }
};

} // namespace platform
