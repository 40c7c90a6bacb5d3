#pragma once

#include <string>
#include <string_view>

/// Text by characters (code points), without a locale. Malformed bytes read as U+FFFD.
namespace utf8 {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
int Length(std::string_view text);
/// The first `characters` characters.
std::string Truncate(std::string_view text, int characters);
std::string Trim(std::string_view text);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

bool IsLetter(char32_t character);
bool IsDigit(char32_t character);
bool IsSpace(char32_t character);
bool IsControl(char32_t character);

} // namespace utf8
