#include "platform/headless/ManualClock.h"

#include <cmath>

namespace platform {

TimeSpan ManualClock::UtcOffset(DateTime utc) const
{
    return std::prev(offsetsFrom.upper_bound(utc))->second;
}

void ManualClock::Advance(double elapsedSeconds)
{
    // Rounding the totals, not the step, keeps the date from drifting away from the running time.
    const auto ticksAt = [](double time) { return std::llround(time * TimeSpan::TICKS_PER_SECOND); };
    now += TimeSpan(ticksAt(seconds + elapsedSeconds) - ticksAt(seconds));
    seconds += elapsedSeconds;
}

void ManualClock::SetUtcNow(DateTime utc)
{
    now = DateTime::FromTicks(utc.Ticks(), DateTimeKind::Utc);
}

void ManualClock::SetLocalNow(DateTime local)
{
    SetUtcNow(local - UtcOffsetOfLocal(local));
}

void ManualClock::SetZone(TimeSpan offset)
{
    offsetsFrom = {{DateTime(), offset}};
}

void ManualClock::ChangeOffsetAt(DateTime utc, TimeSpan offset)
{
    offsetsFrom[utc] = offset;
}

} // namespace platform
