/*
 * Works out dates within the running week and words a countdown in days.
 */
#include "core/util/DateUtils.h"

#include <fmt/format.h>

namespace {

int DaysAfterMonday(platform::Weekday day)
{
    // Day number 1 gives 0 and day number 0 gives 6, which puts Sunday last.
    return (static_cast<int>(day) + 6) % 7;
}

} // namespace

platform::DateTime DateUtils::GetDateInCurrentWeek(platform::Weekday day, platform::TimeSpan timeOfDay)
{
    const auto today = platform::DateTime::Today();
    // On a Wednesday, asking for Monday adds 0 - 2 = -2 days, so the result can lie in the past.
    return today.AddDays(DaysAfterMonday(day) - DaysAfterMonday(today.DayOfWeek())) + timeOfDay;
}

std::string DateUtils::GetDaysLeftString(int days)
{
    if (days <= 0) {
        return "Finished";
    }
    return days == 1 ? "1 day" : fmt::format("{} days", days);
}
