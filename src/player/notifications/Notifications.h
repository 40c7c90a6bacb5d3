#pragma once

namespace services {
class NotificationScheduler;
}

/// The reminders that call the player back to the game. Nothing is scheduled while they are switched off.
namespace Notifications {

/// Cancels them all and schedules them afresh.
void Initialize();
void ScheduleFreeSpinNotification();
void ScheduleFreeTimedBoostersNotification();
/// Replaces the reminder that lives are full again.
void ScheduleLivesNotification();
void CancelLivesNotification();
int GetLivesNotificationID();
void SetLivesNotificationID(int id);

/// Every kind within twenty seconds, whatever the settings.
void DEV_TEST();
void SendTest();

services::NotificationScheduler& Scheduler();

} // namespace Notifications
