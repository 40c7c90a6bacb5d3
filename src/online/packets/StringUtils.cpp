/*
 * Checks what players type and returns the first complaint, or nothing when the input passes. The
 * order of the checks therefore decides which message is shown. Complaints are views of string
 * literals, so they stay valid after the call. The input itself is never changed, so trimming
 * before storage is left to the caller.
 */
#include "online/packets/StringUtils.h"

#include "online/packets/Unicode.h"

#include <algorithm>

namespace Backend::StringUtils {
namespace {

constexpr std::size_t SHORTEST_TEXT = 3;
constexpr std::size_t LONGEST_NAME = 20;
constexpr std::size_t LONGEST_DESCRIPTION = 100;
constexpr std::size_t SHORTEST_ISSUE = 20;

bool HoldsOnlyWordsAnd(std::u32string_view marks, std::string_view input)
{
    // True for empty input too, which is why the callers test for that first.
    return std::ranges::all_of(Unicode::Decode(input), [&](char32_t character) {
        return Unicode::IsLetterOrDigit(character) || Unicode::IsWhiteSpace(character) ||
               marks.find(character) != marks.npos;
    });
}

bool TrimmedLengthFits(std::string_view input, std::size_t longest)
{
    // White space at the ends doesn't count: "  ab  " has length 2 and fails, though it is six
    // characters long. Both bounds are inclusive.
    const std::size_t length = Unicode::Length(Unicode::Trim(input));
    return length >= SHORTEST_TEXT && length <= longest;
}

} // namespace

Complaint ValidateTeamName(std::string_view input)
{
    if (input.empty()) {
        return "Team Name may not be empty";
    }
    if (!HoldsOnlyWordsAnd(U"", input)) {
        return "You can use only letters, numbers and spaces";
    }
    // A name of spaces alone gets this far and fails here, with a trimmed length of 0.
    if (!TrimmedLengthFits(input, LONGEST_NAME)) {
        return "Team Name must be 3 to 20 characters long";
    }
    return std::nullopt;
}

Complaint ValidateTeamDescription(std::string_view input)
{
    if (input.empty()) {
        return "Team Description may not be empty";
    }
    if (!HoldsOnlyWordsAnd(ALLOWED_DESC_CHARS, input)) {
        return "You can use only letters, numbers, spaces and special characters";
    }
    if (!TrimmedLengthFits(input, LONGEST_DESCRIPTION)) {
        return "Team Description must be 3 to 100 characters long";
    }
    return std::nullopt;
}

Complaint ValidateNickname(std::string_view input)
{
    // Empty input needs no check of its own, as its length of 0 already fails.
    if (!TrimmedLengthFits(input, LONGEST_NAME)) {
        return "Nickname should contain 3-20 characters.";
    }
    return std::nullopt;
}

Complaint ValidateContact(std::string_view issue, std::string_view email)
{
    if (issue.empty()) {
        return "Issue cannot be empty!";
    }
    // 19 characters fail and 20 pass. The issue is judged before the email, so with both empty the
    // player hears of the issue first.
    if (Unicode::Length(issue) < SHORTEST_ISSUE) {
        return "Issue must be at least 20 characters long!";
    }
    if (email.empty()) {
        return "Email cannot be empty!";
    }
    return std::nullopt;
}

} // namespace Backend::StringUtils
