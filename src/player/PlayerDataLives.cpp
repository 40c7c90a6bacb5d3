/*
 * Counts lives and the time until the next one. The count and the deadline are stored separately,
 * and each has its own event; spending a life from the full count starts the countdown, and a
 * renewal restarts it. Asking for the time left also restarts the countdown when the deadline
 * gives none, so the time getters can write and raise events.
 */
#include "core/util/Log.h"
#include "online/backend/API.h"
#include "player/PlayerData.h"
#include "player/notifications/Notifications.h"
#include "player/store/Deadline.h"
#include "player/time/TimeManager.h"

using platform::DateTime;
using platform::TimeSpan;

namespace {

constexpr Deadline NEXT_HEALTH{PlayerKeys::NEXT_HEALTH_TIME, "NextHealthTime", "NextHealthTime"};
constexpr TimeSpan RENEWAL(PlayerData::HEALTH_RENEWAL_SECONDS* TimeSpan::TICKS_PER_SECOND);

} // namespace

int PlayerData::GetHealth() const
{
    return PlayerKeys::REMAINING_HEALTH_COUNT.Get();
}

void PlayerData::SetHealth(int health)
{
    PlayerKeys::REMAINING_HEALTH_COUNT.Set(health);
    OnHealthChanged.Raise();
    Notifications::ScheduleLivesNotification();
}

void PlayerData::AddHealth(int count)
{
    // The limit is on the count added. Negative counts pass unchanged, which DecreaseHealth relies
    // on.
    SetHealth(GetHealth() + std::min(count, TOTAL_MAX_HEALTH));
}

DateTime PlayerData::GetNextHealthTime()
{
    return TimeManager::TimeNow() + GetTimeToNextHealth();
}

void PlayerData::SetNextHealthTime(DateTime time)
{
    Logs::Debug("Dostalem taki SETNEXTHEALTHTIME: {}", time.ToString());
    if (!NEXT_HEALTH.Set(time, RENEWAL)) {
        Log::Info(typeid(PlayerData), "Setting default value (now + 30 minutes)");
    }
    OnNextHealthTimeChanged.Raise();
}

TimeSpan PlayerData::GetTimeToNextHealth()
{
    if (const auto left = NEXT_HEALTH.TimeLeft()) {
        return *left;
    }
    RestartHealthRenewal();
    return RENEWAL;
}

void PlayerData::RestartHealthRenewal()
{
    ScheduleNextHealth(HEALTH_RENEWAL_SECONDS);
}

void PlayerData::ScheduleNextHealth(int seconds)
{
    // Only a clock at the very end of the calendar fails here, and the handlers would then ask for ever.
    if (NEXT_HEALTH.key.SetFromNow(TimeSpan::FromSeconds(seconds))) {
        OnNextHealthTimeChanged.Raise();
    }
}

void PlayerData::RenewOneHealth()
{
    if (GetHealth() >= RENEW_MAX_HEALTH) {
        return;
    }
    // Restarted first, so that what SetHealth triggers finds the new time.
    RestartHealthRenewal();
    AddHealth(1);
    Backend::API::SendPlayerSyncValues();
}

void PlayerData::DecreaseHealth()
{
    if (InfiniteLivesEnabled()) {
        return;
    }
    // Below this count the countdown for an earlier loss goes on undisturbed; above it no life is
    // missing after this one.
    if (GetHealth() == RENEW_MAX_HEALTH) {
        RestartHealthRenewal();
    }
    AddHealth(-1);
    if (Logs::DEBUG) {
        Logs::Info("Decreasuje healtha: {}", GetHealth());
        Logs::Info("NEXTHEALTHIN: {}", GetNextHealthTime().ToString());
    }
    Backend::API::SendPlayerSyncValues();
}

TimeSpan PlayerData::GetTimeToFullLives()
{
    const int missing = RENEW_MAX_HEALTH - GetHealth();
    if (missing <= 0) {
        return {};
    }
    // With 3 lives missing, 1800 seconds a life and 600.7 left for the next, this is 2 * 1800 +
    // 600 = 4200 seconds.
    const double seconds = (missing - 1) * HEALTH_RENEWAL_SECONDS + std::trunc(GetTimeToNextHealth().TotalSeconds());
    return TimeSpan::FromSeconds(std::max(seconds, 0.0));
}
