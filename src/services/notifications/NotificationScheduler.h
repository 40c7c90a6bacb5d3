#pragma once

#include "platform/DateTime.h"

#include <string>
#include <vector>

namespace services {

enum class IconColor { Black, Red };

/// A silent reminder under the game's icon.
struct Notification {
    /// Tells the kinds apart, and is never shown.
    std::string key;
    std::string title;
    std::string text;
    IconColor iconColor = IconColor::Black;
};

struct ScheduledNotification {
    int id = 0;
    Notification notification;
    /// In UTC.
    platform::DateTime due;
    /// Zero for one that is shown once.
    platform::TimeSpan interval;
};

/// Shows reminders while the player is away from the game.
class NotificationScheduler {
public:
    virtual ~NotificationScheduler() = default;

    /// Both return a positive id. A negative delay counts as none.
    int Schedule(const Notification& notification, platform::TimeSpan delay)
    {
        return ScheduleRepeating(notification, delay, {});
    }
    virtual int ScheduleRepeating(const Notification& notification, platform::TimeSpan delay,
                                  platform::TimeSpan interval) = 0;
    /// An unknown id is ignored.
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    virtual std::vector<ScheduledNotification> Scheduled() const = 0;
};

} // namespace services
