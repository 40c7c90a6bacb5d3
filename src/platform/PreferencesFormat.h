#pragma once

#include "platform/Preferences.h"

namespace platform {

/// The preferences file is a title line, a line for each key, and a checksum of all before it:
///
///     tumblix-preferences 1
///     i 10:PROD_COINS 3:600
///     checksum 0123456789abcdef
///
/// A line gives the type (i, f or s), then the key and the value, each after its length, so any bytes can be stored.
std::string EncodePreferences(const PreferenceMap& values);

/// Empty when the file is damaged in any way.
std::optional<PreferenceMap> DecodePreferences(std::string_view file);

/// The file that holds these key lines: the title is put before them and the checksum after.
std::string SealPreferences(std::string_view lines);

} // namespace platform
