#pragma once

#include "platform/Device.h"

#include <string>
#include <vector>

namespace platform {

/// A device that only records what it was asked to do.
class HeadlessDevice final : public Device {
public:
    struct Notification {
        std::string title;
        std::string text;
    };

    using Device::Device;

    bool IsReachable() override { return reachable; }
    bool OpenUrl(const std::string& url) override;
    void Notify(const std::string& title, const std::string& text) override { notifications.push_back({title, text}); }

    bool reachable = true;
    std::vector<std::string> openedUrls;
    std::vector<Notification> notifications;
};

} // namespace platform
