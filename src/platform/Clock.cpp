/*
 * Reads the system's time and zone, and derives the offset of a local reading from the offsets at
 * nearby instants.
 */
#include "platform/Clock.h"

#include <chrono>
#include <ctime>

namespace platform {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TICKS_PER_SECOND>>;

double SteadySeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

TimeSpan Clock::UtcOffsetOfLocal(DateTime local) const
{
    // Tries the offset of a day later and keeps it if it holds at the instant it yields. If clocks
    // go from +2 to +1 at 01:00 UTC, 02:30 gives 01:30 UTC, where +1 holds: the second pass.
    const TimeSpan after = UtcOffset(local.AddDays(1));
    return UtcOffset(local - after) == after ? after : UtcOffset(local.AddDays(-1));
}

SystemClock::SystemClock() : start(SteadySeconds()) {}

double SystemClock::Seconds() const
{
    return SteadySeconds() - start;
}

DateTime SystemClock::UtcNow() const
{
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + TimeSpan(sinceEpoch.count());
}

TimeSpan SystemClock::UtcOffset(DateTime utc) const
{
    const std::time_t instant = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::TICKS_PER_SECOND;
    std::tm local{};
    tzset(); // The player may have changed zone since the last call.
    // When the system cannot convert the instant, local time is taken to be UTC.
    return localtime_r(&instant, &local) != nullptr ? TimeSpan(local.tm_gmtoff * TimeSpan::TICKS_PER_SECOND)
                                                    : TimeSpan();
}

} // namespace platform
