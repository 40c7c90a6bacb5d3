/*
 * Each conversion goes through one helper, which turns a count of some unit into milliseconds,
 * limits and rounds it, and scales it to ticks.
 */
#include "platform/TimeSpan.h"

#include "platform/DateTime.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

TimeSpan FromUnits(double count, std::int64_t ticksPerUnit)
{
    constexpr std::int64_t LONGEST_MILLISECONDS = DateTime::MAX_TICKS / TimeSpan::TICKS_PER_MILLISECOND + 1;
    constexpr auto LIMIT = static_cast<double>(LONGEST_MILLISECONDS);
    // Clamping lets NaN through, and rounding it has no defined result, so it becomes a zero span.
    if (std::isnan(count)) {
        return {};
    }
    const double milliseconds = count * TimeSpan(ticksPerUnit).TotalMilliseconds();
    // Clamping first keeps infinities and huge counts within what llround can hold. For 0.0625
    // seconds, 62.5 ms rounds away from zero to 63, or 630,000 ticks.
    return TimeSpan(std::llround(std::clamp(milliseconds, -LIMIT, LIMIT)) * TimeSpan::TICKS_PER_MILLISECOND);
}

} // namespace

TimeSpan TimeSpan::FromDays(double days)
{
    return FromUnits(days, TICKS_PER_DAY);
}

TimeSpan TimeSpan::FromHours(double hours)
{
    return FromUnits(hours, TICKS_PER_HOUR);
}

TimeSpan TimeSpan::FromMinutes(double minutes)
{
    return FromUnits(minutes, TICKS_PER_MINUTE);
}

TimeSpan TimeSpan::FromSeconds(double seconds)
{
    return FromUnits(seconds, TICKS_PER_SECOND);
}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds)
{
    return FromUnits(milliseconds, TICKS_PER_MILLISECOND);
}

} // namespace platform
