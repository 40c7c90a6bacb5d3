#pragma once

#include "platform/Device.h"

#include <sys/types.h>

#include <chrono>
#include <vector>

namespace platform {

/// A Linux desktop.
class DesktopDevice final : public Device {
public:
    /// Adds the machine's own facts. A backend on this machine counts as reachable with no network at all.
    DesktopDevice(DeviceFacts facts, const std::string& backendUrl);

    bool IsReachable() override;
    bool OpenUrl(const std::string& url) override;
    void Notify(const std::string& title, const std::string& text) override;

private:
    /// Starts a program with exactly these arguments, and does not wait for it.
    bool Launch(std::vector<std::string> arguments);

    bool backendIsLocal;
    bool networkIsUp = false;
    std::chrono::steady_clock::time_point nextNetworkCheck;
    std::vector<pid_t> children;
};

} // namespace platform
