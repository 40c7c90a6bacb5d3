#pragma once

#include <string>
#include <string_view>

/// UTF-8 text, judged by Unicode's categories rather than by a locale, so that game and server agree.
namespace Backend::Unicode {

inline constexpr char32_t REPLACEMENT = 0xFFFD;

struct Character {
    char32_t codePoint;
    std::string_view bytes;
};

/// Removes the first character from a text that is not empty. A stray byte reads as REPLACEMENT.
Character TakeCharacter(std::string_view& text);

std::u32string Decode(std::string_view text);
/// Whether the text is well-formed UTF-8 with no U+0000: what both of the server's engines can keep and compare.
bool IsStorable(std::string_view text);
std::size_t Length(std::string_view text);
std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);

bool IsLetterOrDigit(char32_t character);
bool IsWhiteSpace(char32_t character);
bool IsControl(char32_t character);

} // namespace Backend::Unicode
