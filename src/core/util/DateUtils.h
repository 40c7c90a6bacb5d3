#pragma once

#include "platform/DateTime.h"

#include <string>

namespace DateUtils {

/// Weeks run from Monday to Sunday.
platform::DateTime GetDateInCurrentWeek(platform::Weekday day, platform::TimeSpan timeOfDay);
/// "3 days", "1 day" or "Finished".
std::string GetDaysLeftString(int days);

} // namespace DateUtils
