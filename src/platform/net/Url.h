#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Whom an address leads to. Credentials stay within one origin.
struct Origin {
    std::string scheme;
    std::string host;
    std::string port;

    /// Empty unless the address is a well-formed http or https one.
    static std::optional<Origin> Of(const std::string& url);

    bool IsSecure() const { return scheme == "https"; }
    bool IsLoopback() const;
    bool operator==(const Origin&) const = default;
};

/// An https address to which paths can be appended, without its trailing slashes. Empty when the text is not one.
std::optional<std::string> ParseBaseAddress(std::string text);

/// Whether the address is safe to hand to the system: a web page or a mail, never a file, an option or a program.
bool IsOpenableUrl(const std::string& url);

} // namespace platform
