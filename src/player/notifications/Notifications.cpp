/*
 * Schedules local reminders for the daily bonus, free gifts, refilled lives and absent players.
 * Initialize clears what an earlier run left and schedules the set afresh; the separate Schedule
 * functions add single reminders later, after checking the player's setting. They share one
 * scheduler, made on first use. Only the lives reminder has its id stored, so that it can be
 * replaced or cancelled alone.
 */
#include "player/notifications/Notifications.h"

#include "core/util/PlatformUtils.h"
#include "platform/Host.h"
#include "player/PlayerData.h"
#include "services/notifications/LocalNotificationScheduler.h"

using platform::TimeSpan;

namespace Notifications {

namespace {

using services::Notification;

constexpr int GENERIC_DELAY_HOURS = 12;
constexpr int COME_BACK_DAYS = 7;

const Notification DAILY_BONUS{"daily_bonus", "Your daily bonus is here!", "Pick a card and see what you have won."};
const Notification SPIN_WHEEL{"spinwheel", "Free spin!", "The wheel is ready. Give it a whirl!"};
const Notification FREE_TIMED_BOOSTERS{"freetimedboosters", "Free boosters!",
                                       "Your time boosters are waiting for you."};
const Notification GENERIC{"generic", "Time for a puzzle?", "Your next level is only a tap away."};
const Notification COME_BACK{"come_back", "We miss you!", "The blocks are piling up. Come and crush a few!"};
const Notification LIVES_FULL{"lives_full", "Lives are full!", "All your hearts are back. Ready for another go?",
                              services::IconColor::Red};

PerRun<std::unique_ptr<services::NotificationScheduler>> scheduler;

bool AreWanted()
{
    return PlayerData::Instance->NotificationsEnabled();
}

// Does not check the setting for every reminder, so the caller has to do it first, as Initialize
// does.
void ScheduleAll()
{
    // Cut to whole seconds. The bonus is ready again when the date changes, hence midnight.
    const double secondsToMidnight = std::trunc(PlayerData::Instance->GetTimeToMidnight().TotalSeconds());
    Scheduler().Schedule(DAILY_BONUS, TimeSpan::FromSeconds(secondsToMidnight));
    ScheduleFreeSpinNotification();
    ScheduleFreeTimedBoostersNotification();
    Scheduler().Schedule(GENERIC, TimeSpan::FromHours(GENERIC_DELAY_HOURS));
    for (int days = 1; days <= COME_BACK_DAYS; ++days) {
        // Each day count is both first delay and period: the series for 3 comes after 3 days, then
        // every 3 days.
        Scheduler().ScheduleRepeating(COME_BACK, TimeSpan::FromDays(days), TimeSpan::FromDays(days));
    }
    ScheduleLivesNotification();
}

} // namespace

services::NotificationScheduler& Scheduler()
{
    if (!*scheduler) {
        scheduler = std::make_unique<services::LocalNotificationScheduler>(platform::Current());
    }
    return **scheduler;
}

void Initialize()
{
    // The order matters: ScheduleAll ends by cancelling the stored lives id, so an id left from
    // before could remove a reminder it has just scheduled.
    Scheduler().CancelAll();
    // After a crash the stored id may be handed out again.
    PlayerKeys::LIVES_REFILL_NOTIFICATION_ID_KEY.Delete();
    if (AreWanted()) {
        ScheduleAll();
    }
}

void ScheduleFreeSpinNotification()
{
    if (AreWanted() && !PlayerData::Instance->FreeSpinReady()) {
        // With no stored date, GetFreeSpinFinishTime returns one second, so the reminder follows
        // almost at once.
        Scheduler().Schedule(SPIN_WHEEL, PlayerData::Instance->GetFreeSpinFinishTime());
    }
}

void ScheduleFreeTimedBoostersNotification()
{
    if (AreWanted() && !PlayerData::Instance->FreeTimedBoostersEnabled()) {
        Scheduler().Schedule(FREE_TIMED_BOOSTERS, PlayerData::Instance->GetFreeTimedBoostersFinishTime());
    }
}

void ScheduleLivesNotification()
{
    PlayerData& player = *PlayerData::Instance;
    if (!AreWanted() || player.GetHealth() >= PlayerData::RENEW_MAX_HEALTH || PlatformUtils::isApple()) {
        return;
    }
    // Cancelled before the new id overwrites the old one, which would then be lost.
    CancelLivesNotification();
    SetLivesNotificationID(Scheduler().Schedule(LIVES_FULL, player.GetTimeToFullLives()));
}

void CancelLivesNotification()
{
    Scheduler().Cancel(GetLivesNotificationID());
}

int GetLivesNotificationID()
{
    return PlayerKeys::LIVES_REFILL_NOTIFICATION_ID_KEY.Get();
}

void SetLivesNotificationID(int id)
{
    PlayerKeys::LIVES_REFILL_NOTIFICATION_ID_KEY.Set(id);
}

// The id of the lives test is not stored, so CancelLivesNotification does not reach it.
void DEV_TEST()
{
    const std::pair<const Notification&, int> delays[] = {
        {SPIN_WHEEL, 1}, {FREE_TIMED_BOOSTERS, 2}, {DAILY_BONUS, 3}, {GENERIC, 5}, {GENERIC, 10}, {LIVES_FULL, 15},
    };
    for (const auto& [notification, seconds] : delays) {
        Scheduler().Schedule(notification, TimeSpan::FromSeconds(seconds));
    }
    Scheduler().ScheduleRepeating(COME_BACK, TimeSpan::FromSeconds(20), TimeSpan::FromMinutes(1));
}

void SendTest()
{
    Scheduler().Schedule(DAILY_BONUS, TimeSpan::FromSeconds(3));
}

} // namespace Notifications
