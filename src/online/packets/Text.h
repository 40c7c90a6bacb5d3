#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>

namespace Backend {

/// A string of a packet. On the wire null differs from empty; to a reader that doesn't ask, it reads as empty.
class Text {
public:
    Text() = default;
    Text(std::nullopt_t) {}
    Text(std::string text) : text(std::move(text)), null(false) {}
    Text(std::string_view text) : Text(std::string{text}) {}
    Text(const char* text) : Text(std::string{text}) {}

    bool IsNull() const { return null; }
    bool IsNullOrEmpty() const { return text.empty(); }

    /// Empty when null.
    const std::string& Str() const { return text; }

    /// Null equals only null.
    bool operator==(const Text&) const = default;

private:
    std::string text;
    bool null = true;
};

} // namespace Backend

template <>
struct fmt::formatter<Backend::Text> : fmt::formatter<std::string_view> {
    auto format(const Backend::Text& text, format_context& context) const
    {
        return formatter<std::string_view>::format(text.Str(), context);
    }
};
