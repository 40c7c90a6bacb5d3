/*
 * Splits text into letters that each carry the size, colour and slant of the tags open around
 * them. ParseRichText walks the decoded characters; at each one TagAt looks for a tag, which
 * becomes a picture, changes the state in OpenTags, or else is printed like any other text.
 * Letters keep their index in the full text, so that a caret can be matched to the source in spite
 * of the hidden tags.
 */
#include "engine/text/RichText.h"

#include "engine/base/Utf8.h"

#include <charconv>

namespace {

constexpr char32_t OBJECT_REPLACEMENT = U'\uFFFC';
constexpr std::size_t LONGEST_TAG = std::string_view("<color=#RRGGBBAA>").size();

/// What stands between the angle brackets at the start of `rest`; empty when no tag starts there.
std::string TagAt(std::u32string_view rest)
{
    // The search stops after the longest tag. Without that limit, a text of nothing but `<` would
    // be scanned to its end from every character.
    const std::size_t close = rest.front() == U'<' ? rest.substr(0, LONGEST_TAG).find(U'>') : rest.npos;
    return close == rest.npos ? std::string() : utf8::Encode(rest.substr(1, close - 1));
}

/// The number that makes up all of `tag` after `prefix`.
std::optional<std::uint32_t> NumberAfter(std::string_view prefix, std::string_view tag, int base = 10)
{
    if (!tag.starts_with(prefix)) {
        return std::nullopt;
    }
    std::uint32_t number = 0;
    const char* end = tag.data() + tag.size();
    // Signs, spaces and numbers too large for 32 bits are errors, as is an empty number. Comparing
    // `stop` with the end rejects leftovers, as in `size=12px`.
    const auto [stop, error] = std::from_chars(tag.data() + prefix.size(), end, number, base);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

std::optional<Color> ColorOf(std::string_view tag)
{
    constexpr std::string_view PREFIX = "color=#";
    const auto number = NumberAfter(PREFIX, tag, 16);
    // The length is checked on the tag, as the number alone cannot tell `000000` from `0`. Three
    // digits are no colour here, and so print as they are.
    if (number && tag.size() == PREFIX.size() + 6) {
        return Color::Hex(*number);
    }
    if (number && tag.size() == PREFIX.size() + 8) {
        // FF800080 splits into the colour FF8000 and an alpha of 128 / 255, about 0.5.
        return Color::Hex(*number >> 8, static_cast<float>(*number & 0xff) / 255);
    }
    return std::nullopt;
}

/// Each kind of tag nests by itself, which is what lets them close out of order.
class OpenTags {
public:
    /// False when it is no tag that styles letters.
    bool Obey(std::string_view tag)
    {
        // A size of 0 or above the limit falls through to the end and is printed.
        if (const auto size = NumberAfter("size=", tag); size && *size > 0 && *size <= MAX_TAG_SIZE) {
            sizes.push_back(static_cast<float>(*size));
        } else if (const auto color = ColorOf(tag)) {
            colors.push_back(*color);
        } else if (tag == "i") {
            ++italics;
        } else if (tag == "/size") {
            Close(sizes);
        } else if (tag == "/color") {
            Close(colors);
        } else if (tag == "/i") {
            // Stops at 0, or a stray `</i>` would cancel the next `<i>`. A stray closing tag is
            // still obeyed, and so hidden.
            italics = std::max(italics - 1, 0);
        } else {
            return false;
        }
        return true;
    }

    Letter Style(char32_t character, std::size_t index, int sprite = Letter::NO_SPRITE) const
    {
        return {character, static_cast<int>(index), sprite, Innermost(sizes), Innermost(colors), italics > 0};
    }

private:
    template <class T>
    static void Close(std::vector<T>& open)
    {
        if (!open.empty()) {
            open.pop_back();
        }
    }

    template <class T>
    static std::optional<T> Innermost(const std::vector<T>& open)
    {
        return open.empty() ? std::nullopt : std::optional(open.back());
    }

    std::vector<float> sizes;
    std::vector<Color> colors;
    int italics = 0;
};

} // namespace

std::vector<Letter> ParseRichText(std::string_view text, Markup markup)
{
    const std::u32string characters = utf8::Decode(text);
    std::vector<Letter> letters;
    letters.reserve(characters.size());
    OpenTags open;
    for (std::size_t index = 0; index < characters.size(); ++index) {
        const std::string tag = markup == Markup::None ? "" : TagAt(std::u32string_view(characters).substr(index));
        if (const auto sprite = NumberAfter("sprite=", tag); sprite && *sprite < EMOJI_COUNT) {
            letters.push_back(open.Style(OBJECT_REPLACEMENT, index, static_cast<int>(*sprite)));
            // Adds the tag and one bracket, and the loop adds the other: `<i>` at 4 moves the
            // index to 6, then to 7. Bytes equal characters here, because a tag that was
            // recognised is plain ASCII.
            index += tag.size() + 1;
        } else if (markup == Markup::Rich && open.Obey(tag)) {
            index += tag.size() + 1;
        } else {
            letters.push_back(open.Style(characters[index], index));
        }
    }
    return letters;
}
