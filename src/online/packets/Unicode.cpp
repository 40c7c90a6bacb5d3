/*
 * Walks UTF-8 text one code point at a time with utf8proc. TakeCharacter is the basic step: it
 * shortens the caller's view from the front, and Decode and Trim repeat it until the view is
 * empty. Length and ToLower work on what Decode returns. IsStorable runs its own loop, because
 * TakeCharacter turns a malformed byte into the same code point as a genuine U+FFFD.
 */
#include "online/packets/Unicode.h"

#include <utf8proc.h>

#include <array>

namespace Backend::Unicode {
namespace {

// Takes a range because utf8proc numbers related categories in a row: LU to LO spans the letters,
// and ZS to ZP the separators.
bool HasCategory(char32_t character, utf8proc_category_t first, utf8proc_category_t last)
{
    const utf8proc_category_t category = utf8proc_category(static_cast<utf8proc_int32_t>(character));
    return category >= first && category <= last;
}

} // namespace

Character TakeCharacter(std::string_view& text)
{
    utf8proc_int32_t codePoint = 0;
    const auto size =
        utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &codePoint);
    // On malformed input utf8proc returns a negative size. One byte is then taken, so the callers'
    // loops still move forward, and `bytes` keeps the original byte.
    const Character first = size > 0 ? Character{static_cast<char32_t>(codePoint), text.substr(0, size)}
                                     : Character{REPLACEMENT, text.substr(0, 1)};
    text.remove_prefix(first.bytes.size());
    return first;
}

std::u32string Decode(std::string_view text)
{
    std::u32string characters;
    while (!text.empty()) {
        characters += TakeCharacter(text).codePoint;
    }
    return characters;
}

bool IsStorable(std::string_view text)
{
    while (!text.empty()) {
        utf8proc_int32_t codePoint = 0;
        const auto size =
            utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &codePoint);
        // A negative size means malformed bytes. Zero is well-formed UTF-8 and needs its own test.
        if (size <= 0 || codePoint == 0) {
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(size));
    }
    return true;
}

std::size_t Length(std::string_view text)
{
    // Counts code points, not bytes or visible signs: an e followed by a combining accent counts
    // as 2.
    return Decode(text).size();
}

std::string_view Trim(std::string_view text)
{
    // `begin` is set once, at the first character that is not white space, and `end` moves behind
    // each later one. So " a b " gives "a b", as a view into the caller's text.
    const char* begin = nullptr;
    const char* end = nullptr;
    while (!text.empty()) {
        if (const Character character = TakeCharacter(text); !IsWhiteSpace(character.codePoint)) {
            begin = begin ? begin : character.bytes.data();
            end = text.data();
        }
    }
    return begin ? std::string_view{begin, end} : "";
}

std::string ToLower(std::string_view text)
{
    std::string lower;
    for (const char32_t character : Decode(text)) {
        // Four bytes are the longest UTF-8 form of a code point.
        std::array<utf8proc_uint8_t, 4> bytes{};
        const auto size =
            utf8proc_encode_char(utf8proc_tolower(static_cast<utf8proc_int32_t>(character)), bytes.data());
        lower.append(bytes.begin(), bytes.begin() + size);
    }
    return lower;
}

bool IsLetterOrDigit(char32_t character)
{
    return HasCategory(character, UTF8PROC_CATEGORY_LU, UTF8PROC_CATEGORY_LO) ||
           HasCategory(character, UTF8PROC_CATEGORY_ND, UTF8PROC_CATEGORY_ND);
}

bool IsWhiteSpace(char32_t character)
{
    constexpr char32_t NEXT_LINE = 0x85;
    // Tab to carriage return and U+0085 are control characters by category, so the test for
    // separators alone would miss them.
    return (character >= '\t' && character <= '\r') || character == NEXT_LINE ||
           HasCategory(character, UTF8PROC_CATEGORY_ZS, UTF8PROC_CATEGORY_ZP);
}

bool IsControl(char32_t character)
{
    return HasCategory(character, UTF8PROC_CATEGORY_CC, UTF8PROC_CATEGORY_CC);
}

} // namespace Backend::Unicode
