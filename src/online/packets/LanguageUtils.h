#pragma once

#include "online/packets/StringUtils.h"

#include <string>

/// The rules of the team chat's text.
namespace Backend::LanguageUtils {

inline constexpr std::string_view ME_STRING = "Me";
inline constexpr std::string_view NOW_STRING = "Now";

/// The emoji at index N travels as "<sprite=N>".
inline constexpr std::u32string_view EMOJI =
    U"\U0001F600\U0001F602\U0001F621\U0001F605\U0001F609\U0001F604\U0001F498\U0001F62D"
    U"\U0001F60D\U0001F60E\U0001F44D\U0001F525\u2764\U0001F4A9\U0001F451\U0001F4A3";

/// Yields plain ASCII: the known emoji become their tags, and every other run of wider characters one smiley.
std::string ConvertEmojis(std::string_view message);

/// Takes the converted text.
StringUtils::Complaint ValidateChatMessage(std::string_view message);

/// Whether the converted text is one sprite tag and nothing else.
bool IsEmojiOnly(std::string_view message);

} // namespace Backend::LanguageUtils
