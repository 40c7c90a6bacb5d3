#pragma once

#include <optional>
#include <string_view>

/// The checks on what players type. The game makes them before it sends, and the server makes them again.
namespace Backend::StringUtils {

/// The text to show to the player, or nothing when the input is good.
using Complaint = std::optional<std::string_view>;

/// What a team's description may hold besides letters, digits and white space.
inline constexpr std::u32string_view ALLOWED_DESC_CHARS = U".,-:()<>?!&$@#;+=";

Complaint ValidateTeamName(std::string_view input);
Complaint ValidateTeamDescription(std::string_view input);
Complaint ValidateNickname(std::string_view input);
Complaint ValidateContact(std::string_view issue, std::string_view email);

} // namespace Backend::StringUtils
