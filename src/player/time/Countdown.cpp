/*
 * Formats a countdown's remaining span as clock text, with negative spans read as zero, and ends a
 * countdown.
 */
#include "player/time/Countdown.h"

#include <fmt/format.h>

using platform::TimeSpan;

namespace {

TimeSpan Shown(TimeSpan left)
{
    return std::max(left, TimeSpan());
}

} // namespace

std::string Countdown::HoursMinutesSeconds() const
{
    return fmt::format("{}:{:02}", HoursMinutes(), Shown(left).Seconds());
}

std::string Countdown::HoursMinutes() const
{
    // Divides the total ticks, so 1 day, 2 hours and 5 minutes reads 26:05.
    return fmt::format("{:02}:{:02}", Shown(left).Ticks() / TimeSpan::TICKS_PER_HOUR, Shown(left).Minutes());
}

std::string Countdown::MinutesSeconds() const
{
    // Leaves hours out: 1:05:09 reads 05:09.
    return fmt::format("{:02}:{:02}", Shown(left).Minutes(), Shown(left).Seconds());
}

void Countdown::Finish()
{
    text = FINISHED_TEXT;
    armed = false;
}
