/*
 * Decodes UTF-8 into code points, works on those and encodes the result again. Length, trimming,
 * truncation and case changes all go through `Decode`, so a malformed byte counts as one character
 * and comes out as U+FFFD. The tests of single characters rest on the Unicode category that
 * utf8proc gives.
 */
#include "engine/base/Utf8.h"

#include <utf8proc.h>

#include <algorithm>
#include <array>

namespace utf8 {
namespace {

constexpr char32_t REPLACEMENT = 0xfffd;

utf8proc_category_t CategoryOf(char32_t character)
{
    return utf8proc_category(static_cast<utf8proc_int32_t>(character));
}

// Turns one code point into one, so the number of characters stays while the number of bytes may
// change.
std::string Map(std::string_view text, utf8proc_int32_t (*change)(utf8proc_int32_t))
{
    std::u32string characters = Decode(text);
    for (char32_t& character : characters) {
        character = static_cast<char32_t>(change(static_cast<utf8proc_int32_t>(character)));
    }
    return Encode(characters);
}

} // namespace

std::u32string Decode(std::string_view text)
{
    std::u32string characters;
    while (!text.empty()) {
        utf8proc_int32_t character = 0;
        const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                             static_cast<utf8proc_ssize_t>(text.size()), &character);
        characters.push_back(length > 0 ? static_cast<char32_t>(character) : REPLACEMENT);
        // A malformed sequence costs one byte, so the loop always advances: 'a', 0xFF, 'b' gives
        // three characters.
        text.remove_prefix(length > 0 ? length : 1);
    }
    return characters;
}

std::string Encode(std::u32string_view characters)
{
    std::string text;
    for (const char32_t character : characters) {
        std::array<utf8proc_uint8_t, 4> bytes{};
        const auto length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes.data());
        // `length` is 1 to 4, or 0 for a value above U+10FFFF, which adds nothing.
        text.append(bytes.begin(), bytes.begin() + length);
    }
    return text;
}

int Length(std::string_view text)
{
    return static_cast<int>(Decode(text).size());
}

std::string Truncate(std::string_view text, int characters)
{
    // Without the clamp, a negative count would convert to a huge size and keep the whole text.
    return Encode(Decode(text).substr(0, std::max(characters, 0)));
}

std::string Trim(std::string_view text)
{
    const std::u32string characters = Decode(text);
    const auto first = std::ranges::find_if_not(characters, IsSpace);
    // Searches back no further than `first`, so text of nothing but spaces gives an empty range.
    const auto last = std::find_if_not(characters.rbegin(), std::make_reverse_iterator(first), IsSpace).base();
    return Encode({first, last});
}

std::string ToUpper(std::string_view text)
{
    return Map(text, utf8proc_toupper);
}

std::string ToLower(std::string_view text)
{
    return Map(text, utf8proc_tolower);
}

bool IsLetter(char32_t character)
{
    const auto category = CategoryOf(character);
    // The letter categories are consecutive in utf8proc's enumeration; combining marks lie outside
    // them.
    return category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO;
}

bool IsDigit(char32_t character)
{
    // Decimal digits of any script, but not fractions or Roman numerals.
    return CategoryOf(character) == UTF8PROC_CATEGORY_ND;
}

bool IsSpace(char32_t character)
{
    const auto category = CategoryOf(character);
    // Tab to carriage return and U+0085 are control characters by category, so the separator range
    // misses them.
    return (character >= U'\t' && character <= U'\r') || character == 0x85 ||
           (category >= UTF8PROC_CATEGORY_ZS && category <= UTF8PROC_CATEGORY_ZP);
}

bool IsControl(char32_t character)
{
    return CategoryOf(character) == UTF8PROC_CATEGORY_CC;
}

} // namespace utf8
