/*
 * Writes a moment as UTC text by splitting it into a calendar day and the time since that
 * midnight.
 */
#include "server/Time.h"

#include <fmt/format.h>

namespace server {

std::string UtcText(Time time)
{
    // Rounds down before 1970 too: -1 second becomes 1969-12-31 and 23:59:59.
    const auto day = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss clock{time - day};
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count());
}

} // namespace server
