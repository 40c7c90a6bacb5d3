#pragma once

#include "services/reporting/Parameters.h"

#include <filesystem>
#include <string_view>

namespace services {

/// Where the local providers put what a real service would be sent: one JSON object a line, with the keys "time",
/// "service", "event" and "parameters". A full file becomes "<name>.1", so at most twice the limit is ever kept.
namespace Journal {

inline constexpr std::uintmax_t MAX_BYTES = 256 * 1024;

std::filesystem::path Path();
/// A line that cannot be written is dropped.
void Write(std::string_view service, std::string_view event, const Parameters& parameters = {});

} // namespace Journal

} // namespace services
