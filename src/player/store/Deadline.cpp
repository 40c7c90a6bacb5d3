/*
 * Gives a stored date log lines for its failures. Reads log and pass the empty result on, so the
 * caller must still check it; writes that the key refuses log and store the time `fallback` from
 * now instead.
 */
#include "player/store/Deadline.h"

#include "core/util/Log.h"
#include "player/PlayerData.h"

using platform::DateTime;
using platform::TimeSpan;

namespace {

template <class T>
std::optional<T> Reported(std::optional<T> value, std::string_view name)
{
    if (!value) {
        Log::Info(typeid(PlayerData), "Error while getting {}: no date is stored", name);
    }
    return value;
}

void FallBack(const Deadline& deadline, TimeSpan fallback)
{
    Log::Info(typeid(PlayerData), "Error while setting {}: the date is out of range", deadline.setterName);
    deadline.key.SetFromNow(fallback);
}

} // namespace

TimeSpan ToTimeSpan(const Backend::DataStructures::TimeData& duration)
{
    // `60.0` makes the sum a double, so many hours cannot overflow an int. 1 h 2 min 3 s gives
    // 3723 seconds.
    return TimeSpan::FromSeconds((duration.hours * 60.0 + duration.minutes) * 60 + duration.seconds);
}

std::optional<DateTime> Deadline::Date() const
{
    return Reported(key.Get(), getterName);
}

std::optional<TimeSpan> Deadline::TimeLeft() const
{
    return Reported(key.TimeLeft(), getterName);
}

bool Deadline::Set(DateTime date, TimeSpan fallback) const
{
    if (key.Set(date)) {
        return true;
    }
    FallBack(*this, fallback);
    return false;
}

void Deadline::SetFromNow(TimeSpan span, TimeSpan fallback) const
{
    if (!key.SetFromNow(span)) {
        FallBack(*this, fallback);
    }
}
