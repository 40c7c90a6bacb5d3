#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace platform {

/// Empty unless the whole text is a decimal number that fits the type. The locale plays no part.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

} // namespace platform
