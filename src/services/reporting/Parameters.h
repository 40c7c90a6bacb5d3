#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace services {

/// The details of an event, by name.
using Parameters = std::map<std::string, std::variant<std::string, std::int64_t, double>>;

} // namespace services
