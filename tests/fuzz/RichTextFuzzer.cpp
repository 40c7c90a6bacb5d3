/*
 * Parses any bytes as rich text under each markup mode and aborts if a letter cannot be traced
 * back to the decoded input, or carries a style or sprite that the mode does not allow.
 */
#include "engine/base/Utf8.h"
#include "engine/text/RichText.h"

#include <cstdint>
#include <cstdlib>

namespace {

bool IsSound(const Letter& letter, Markup markup)
{
    const bool isStyled = letter.size || letter.color || letter.italic;
    const bool sizeInRange = !letter.size || (*letter.size > 0 && *letter.size <= MAX_TAG_SIZE);
    // Without markup the limit is 0, which rules out every emoji index.
    const int spriteLimit = markup == Markup::None ? 0 : EMOJI_COUNT;
    return (!isStyled || markup == Markup::Rich) && sizeInRange && letter.sprite >= Letter::NO_SPRITE &&
           letter.sprite < spriteLimit;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::u32string characters = utf8::Decode(input);
    for (const Markup markup : {Markup::None, Markup::Emoji, Markup::Rich}) {
        // Tags may only take characters away: what is left stands as it was written, in order.
        int previous = -1;
        for (const Letter& letter : ParseRichText(input, markup)) {
            // A sprite replaces a whole tag, and its index must point at the bracket that opened
            // it.
            const char32_t written = letter.sprite == Letter::NO_SPRITE ? letter.character : U'<';
            if (!IsSound(letter, markup) || letter.index <= previous || characters.at(letter.index) != written) {
                std::abort();
            }
            previous = letter.index;
        }
    }
    return 0;
}
