#pragma once

#include "engine/base/Ref.h"
#include "services/notifications/NotificationScheduler.h"

namespace platform {
struct Host;
}

namespace services {

/// Shows the reminders that fall due while the game runs in the background, as desktop notifications. Those that fall
/// due in the foreground, or while the game is closed, are missed. The schedule is saved on pausing and on quitting.
class LocalNotificationScheduler final : public NotificationScheduler, private Object {
public:
    static constexpr const char* FILE_NAME = "notifications.json";

    explicit LocalNotificationScheduler(platform::Host& host);

    int ScheduleRepeating(const Notification& notification, platform::TimeSpan delay,
                          platform::TimeSpan interval) override;
    void Cancel(int id) override;
    void CancelAll() override { schedule.clear(); }
    std::vector<ScheduledNotification> Scheduled() const override { return schedule; }

private:
    void OnPause(bool paused);
    void ShowDue();
    /// Moves the schedule on past the present. Reminders of one kind that are due together count as one.
    std::vector<Notification> TakeDue();
    void Load();
    void Save();

    platform::Host& host;
    std::vector<ScheduledNotification> schedule;
    int lastId = 0;
};

} // namespace services
