#pragma once

#include "server/storage/Connection.h"

namespace server {

/// 0, which no row has, for anything but plain digits.
Id ParseId(std::string_view text);

/// "3d 4h", "4h 5m" or "5m", rounded up to the minute.
std::string TimeLeftText(Duration left);

/// "Now", "5 minutes ago", "1 day ago".
std::string TimeAgoText(Duration age);

/// Line breaks and the like, which would break the rows of other players' lists.
bool HasControlCharacters(std::string_view text);

/// Trimmed, with every kind of white space as a plain space.
std::string OnOneLine(std::string_view text);

} // namespace server
