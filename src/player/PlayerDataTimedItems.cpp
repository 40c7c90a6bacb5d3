/*
 * Keeps the player's timed powers and free gifts, each as a stored flag paired with a stored
 * deadline, plus the daily and ad-gold claims. Starting a power sets the flag, moves the deadline
 * and then raises an event; finishing clears the flag and raises the event again. Nothing here
 * watches the clock: a passed deadline changes no flag until some caller finishes the item.
 */
#include "core/app/ApplicationManager.h"
#include "core/util/Log.h"
#include "menu/MenuManager.h"
#include "menu/bars/MenuTopPanel.h"
#include "player/PlayerData.h"
#include "player/store/Deadline.h"
#include "player/time/TimeManager.h"

using platform::DateTime;
using platform::TimeSpan;

namespace {

constexpr PlayerData::TimeData FREE_ITEM_WAIT{.hours = 47, .minutes = 59};
/// Counted in hours of the clock: a claim at 10:59 is followed by one at 13:00.
constexpr int AD_GOLD_WAIT_HOURS = 2;
constexpr TimeSpan ONE_SECOND(TimeSpan::TICKS_PER_SECOND);

/// A flag and the date at which it flips.
struct TimedItem {
    // A reference, so each constant works on the one shared key and no copy of the state can go
    // stale.
    const BoolKey& flag;
    Deadline deadline;

    // The fallback is not stored: while there is no date, each call answers two days from its own
    // now.
    DateTime FinishDate() const { return deadline.key.Get().value_or(TimeManager::TimeNow().AddDays(2)); }

    /// Without a date, its countdown runs out at once.
    TimeSpan TimeLeft() const
    {
        if (const auto left = deadline.TimeLeft()) {
            return *left;
        }
        // Stores a date although the caller gets one second, so the next call counts down to that
        // date instead of landing here again.
        SetTimeLeft(TimeSpan::FromHours(1));
        return ONE_SECOND;
    }

    void SetTimeLeft(TimeSpan span) const { deadline.SetFromNow(span, ONE_SECOND); }

    // Adds the new duration to what is left of a running item. With 10 min 20.7 s left, 30 more
    // minutes give 40 min 20 s, as the fraction is cut off.
    void Start(const PlayerData::TimeData& duration) const
    {
        // Has to be read before the flag is set below, or a finished item would count as running
        // and carry over its old time.
        const double secondsLeft = flag.Get() ? std::trunc(TimeLeft().TotalSeconds()) : 0;
        flag.Set(true);
        SetTimeLeft(ToTimeSpan(duration) + TimeSpan::FromSeconds(secondsLeft));
    }
};

constexpr TimedItem INFINITE_LIVES{
    PlayerKeys::INFINITE_LIVES_ENABLED,
    {PlayerKeys::INFINITE_LIVES_FINISH_TIME, "GetInfiniteLivesFinishTime", "SetInfiniteLivesFinishTime"}};
constexpr TimedItem COOKIE_POWER{
    PlayerKeys::COOKIE_POWER_ENABLED,
    {PlayerKeys::COOKIE_POWER_FINISH_TIME, "GetCookiePowerFinishTime", "SetCookiePowerFinishTime"}};
constexpr TimedItem BOLT_POWER{
    PlayerKeys::BOLT_POWER_ENABLED,
    {PlayerKeys::BOLT_POWER_FINISH_TIME, "GetBoltPowerFinishTime", "SetBoltPowerFinishTime"}};
constexpr TimedItem FREE_TIMED_BOOSTERS{
    PlayerKeys::FREE_TIMED_BOOSTERS_AVAILABLE,
    {PlayerKeys::FREE_TIMED_BOOSTERS_START_TIME, "GetFreeTimedBoostersFinishTime", "SetFreeTimedBoostersFinishTime"}};
constexpr TimedItem FREE_SPIN{PlayerKeys::FREE_SPIN_AVAILABLE,
                              {PlayerKeys::FREE_SPIN_START_TIME, "GetFreeSpinFinishTime", "SetFreeSpinFinishTime"}};

void ShowInfiniteLives(bool infinite)
{
    if (ApplicationManager::IsMenuScene()) {
        MenuManager::Instance->menuTopPanel->SetInfiniteLivesMode(infinite);
    }
}

// Compares calendar dates, not elapsed hours: a stamp from 23:59 is no longer today at 00:00. A
// key without a date is not today either.
bool IsToday(const DateKey& key)
{
    const auto date = key.Get();
    return date && date->Date() == TimeManager::TimeNow().Date();
}

} // namespace

// Time left over from a running spell is kept, and listeners are told last, when flag and deadline
// are both in place.
void PlayerData::StartInfiniteLives(TimeData duration)
{
    INFINITE_LIVES.Start(duration);
    ShowInfiniteLives(true);
    OnInfiniteLivesStateChanged.Raise();
}

void PlayerData::FinishInfiniteLives()
{
    SetInfiniteLivesEnabled(false);
    ShowInfiniteLives(false);
    // Lives come back full, but a count above the cap is left as it is.
    if (GetHealth() <= RENEW_MAX_HEALTH) {
        SetHealth(RENEW_MAX_HEALTH);
    }
    OnInfiniteLivesStateChanged.Raise();
}

void PlayerData::StartCookiePower(TimeData duration)
{
    Logs::Info("START COOKIE POWER");
    COOKIE_POWER.Start(duration);
    OnCookiePowerStateChanged.Raise();
}

void PlayerData::FinishCookiePower()
{
    SetCookiePowerEnabled(false);
    OnCookiePowerStateChanged.Raise();
}

void PlayerData::StartBoltPower(TimeData duration)
{
    BOLT_POWER.Start(duration);
    OnBoltPowerStateChanged.Raise();
}

void PlayerData::FinishBoltPower()
{
    SetBoltPowerEnabled(false);
    OnBoltPowerStateChanged.Raise();
}

void PlayerData::SetFreeTimedBoostersEnabled(bool ready)
{
    FREE_TIMED_BOOSTERS.flag.Set(ready);
    OnFreeTimedBoostersStateChanged.Raise();
}

void PlayerData::ScheduleNextFreeTimedBoosters()
{
    SetFreeTimedBoostersFinishTime(FREE_ITEM_WAIT);
}

void PlayerData::SetFreeSpinReady(bool ready)
{
    FREE_SPIN.flag.Set(ready);
    OnFreeSpinWheelStateChanged.Raise();
}

// Moves the date without touching the flag, then raises the event, so listeners can read the new
// wait.
void PlayerData::ScheduleNextFreeSpin()
{
    SetFreeSpinFinishTime(FREE_ITEM_WAIT);
    OnFreeSpinWheelStateChanged.Raise();
}

DateTime PlayerData::GetInfiniteLivesFinishDate() const
{
    return INFINITE_LIVES.FinishDate();
}

// Not a plain read: with no stored date it writes one. The other FinishTime getters do the same.
TimeSpan PlayerData::GetInfiniteLivesFinishTime()
{
    return INFINITE_LIVES.TimeLeft();
}

// Replaces the remaining time, where StartInfiniteLives extends it, and neither sets the flag nor
// raises the event.
void PlayerData::SetInfiniteLivesFinishTime(TimeData duration)
{
    INFINITE_LIVES.SetTimeLeft(ToTimeSpan(duration));
}

DateTime PlayerData::GetCookiePowerFinishDate() const
{
    return COOKIE_POWER.FinishDate();
}

TimeSpan PlayerData::GetCookiePowerFinishTime()
{
    return COOKIE_POWER.TimeLeft();
}

void PlayerData::SetCookiePowerFinishTime(TimeData duration)
{
    COOKIE_POWER.SetTimeLeft(ToTimeSpan(duration));
}

DateTime PlayerData::GetBoltPowerFinishDate() const
{
    return BOLT_POWER.FinishDate();
}

TimeSpan PlayerData::GetBoltPowerFinishTime()
{
    return BOLT_POWER.TimeLeft();
}

void PlayerData::SetBoltPowerFinishTime(TimeData duration)
{
    BOLT_POWER.SetTimeLeft(ToTimeSpan(duration));
}

DateTime PlayerData::GetFreeTimedBoostersFinishDate() const
{
    return FREE_TIMED_BOOSTERS.FinishDate();
}

TimeSpan PlayerData::GetFreeTimedBoostersFinishTime()
{
    return FREE_TIMED_BOOSTERS.TimeLeft();
}

void PlayerData::SetFreeTimedBoostersFinishTime(TimeData duration)
{
    FREE_TIMED_BOOSTERS.SetTimeLeft(ToTimeSpan(duration));
}

DateTime PlayerData::GetFreeSpinFinishDate() const
{
    return FREE_SPIN.FinishDate();
}

TimeSpan PlayerData::GetFreeSpinFinishTime()
{
    return FREE_SPIN.TimeLeft();
}

void PlayerData::SetFreeSpinFinishTime(TimeData duration)
{
    FREE_SPIN.SetTimeLeft(ToTimeSpan(duration));
}

bool PlayerData::IsDailyBonusReady() const
{
    return !IsToday(PlayerKeys::DAILY_BONUS_EVENT_OPENED_DAY);
}

void PlayerData::SetDailyBonusOpened()
{
    PlayerKeys::DAILY_BONUS_EVENT_OPENED_DAY.SetFromNow({});
}

bool PlayerData::IsDailyAdReady() const
{
    return !IsToday(PlayerKeys::DAILY_AD_OPENED_DAY);
}

void PlayerData::SetDailyAdWatched()
{
    PlayerKeys::DAILY_AD_OPENED_DAY.SetFromNow({});
}

bool PlayerData::IsAdGoldReady() const
{
    const DateTime now = TimeManager::TimeNow();
    Logs::Debug("Now hour: {} Prev hour: {}", now.Hour(), AdGoldUsedHour());
    Logs::Debug("Now day: {} Prev day: {}", now.Day(), AdGoldUsedDay());
    // A new day of the month frees the gold at once, so a claim at 23:50 allows another at 00:00.
    // Within a day, a claim in hour 10 fails at 12, as 12 - 2 is not above 10, and passes at 13.
    return now.Day() != AdGoldUsedDay() || now.Hour() - AD_GOLD_WAIT_HOURS > AdGoldUsedHour();
}

void PlayerData::SetAdGoldClaimed()
{
    const DateTime now = TimeManager::TimeNow();
    SetAdGoldUsedDay(now.Day());
    SetAdGoldUsedHour(now.Hour());
}
