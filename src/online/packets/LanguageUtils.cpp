/*
 * Reduces a chat message to ASCII with sprite tags and judges the converted text, so both checks
 * can count bytes as characters.
 */
#include "online/packets/LanguageUtils.h"

#include "online/packets/Unicode.h"

#include <fmt/format.h>

namespace Backend::LanguageUtils {
namespace {

constexpr char32_t LAST_ASCII = 0x7F;
constexpr std::size_t SMILEY = 0;
constexpr std::size_t SHORTEST_MESSAGE = 3;
constexpr std::size_t LONGEST_MESSAGE = 200;

std::string Tag(std::size_t emoji)
{
    return fmt::format("<sprite={}>", emoji);
}

} // namespace

std::string ConvertEmojis(std::string_view message)
{
    std::string converted;
    bool inForeignRun = false;
    for (const char32_t character : Unicode::Decode(message)) {
        const std::size_t emoji = EMOJI.find(character);
        const bool foreign = character > LAST_ASCII && emoji == EMOJI.npos;
        if (character <= LAST_ASCII) {
            converted += static_cast<char>(character);
        } else if (!foreign) {
            converted += Tag(emoji);
        } else if (!inForeignRun) {
            // Only the first character of a run yields a tag: "żółw" becomes "<sprite=0>w". ASCII
            // or a known emoji ends the run.
            converted += Tag(SMILEY);
        }
        inForeignRun = foreign;
    }
    return converted;
}

StringUtils::Complaint ValidateChatMessage(std::string_view message)
{
    // Tags count in full, so twenty emoji of ten characters each just fit.
    if (message.size() < SHORTEST_MESSAGE || message.size() > LONGEST_MESSAGE) {
        return "Message should contain 3 to 200 characters.";
    }
    return std::nullopt;
}

bool IsEmojiOnly(std::string_view message)
{
    // Tags take 10 characters for indexes 0 to 9 and 11 from 10 on, while two tags take at least
    // 20. This holds while EMOJI has at most 100 entries.
    const bool tagSized = message.size() == Tag(SMILEY).size() || message.size() == Tag(EMOJI.size() - 1).size();
    return tagSized && message.starts_with("<sprite") && message.ends_with('>');
}

} // namespace Backend::LanguageUtils
