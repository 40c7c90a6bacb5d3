/*
 * Preferences become text one line per key, and that text is sealed between a title and a
 * checksum. Decoding works backwards: it cuts out the middle by size alone, seals it again and
 * compares the result with the whole file, so one comparison checks title, layout and checksum.
 * After that the lines are taken apart field by field from the front of a shrinking view, and one
 * bad line refuses the whole file.
 */
#include "platform/PreferencesFormat.h"

#include "platform/ParseNumber.h"

#include <fmt/format.h>

#include <cstdint>

namespace platform {
namespace {

constexpr std::string_view TITLE = "tumblix-preferences 1\n";
/// In the order of PreferenceValue's alternatives.
constexpr std::string_view TYPE_LETTERS = "ifs";

/// The last line of a file, with the 64-bit FNV-1a hash of its key lines.
std::string ChecksumLine(std::string_view lines)
{
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char byte : lines) {
        // Without the cast, a byte above 127 would be sign-extended where char is signed, and the
        // hash would differ between platforms.
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    }
    return fmt::format("checksum {:016x}\n", hash);
}

/// Takes " <length>:<bytes>" off the front of the text.
std::optional<std::string_view> TakeField(std::string_view& text)
{
    const std::size_t colon = text.find(':');
    if (!text.starts_with(' ') || colon == std::string_view::npos) {
        return std::nullopt;
    }
    // For " 10:PROD_COINS" the colon is at 3, so the two characters from 1 on, "10", are the
    // length.
    const auto length = ParseNumber<std::size_t>(text.substr(1, colon - 1));
    text.remove_prefix(colon + 1);
    if (!length || *length > text.size()) {
        return std::nullopt;
    }
    const std::string_view field = text.substr(0, *length);
    text.remove_prefix(*length);
    return field;
}

std::optional<PreferenceValue> ParseValue(char type, std::string_view text)
{
    switch (type) {
    case 'i': return ParseNumber<int>(text);
    case 'f': return ParseNumber<float>(text);
    case 's': return std::string(text);
    default: return std::nullopt;
    }
}

// The lines must not be empty, as the type letter is read unchecked; the loop in DecodePreferences
// sees to that.
bool TakeLine(std::string_view& lines, PreferenceMap& values)
{
    const char type = lines.front();
    lines.remove_prefix(1);
    const auto key = TakeField(lines);
    const auto text = TakeField(lines);
    if (!key || !text || !lines.starts_with('\n')) {
        return false;
    }
    lines.remove_prefix(1);
    auto value = ParseValue(type, *text);
    // A key that is already in the map makes emplace report false, so a repeated key refuses the
    // file.
    return value && values.emplace(*key, std::move(*value)).second;
}

} // namespace

std::string SealPreferences(std::string_view lines)
{
    return fmt::format("{}{}{}", TITLE, lines, ChecksumLine(lines));
}

std::string EncodePreferences(const PreferenceMap& values)
{
    std::string lines;
    for (const auto& [key, value] : values) {
        const std::string text = std::visit([](const auto& held) { return fmt::to_string(held); }, value);
        lines += fmt::format("{} {}:{} {}:{}\n", TYPE_LETTERS[value.index()], key.size(), key, text.size(), text);
    }
    return SealPreferences(lines);
}

std::optional<PreferenceMap> DecodePreferences(std::string_view file)
{
    // The checksum is padded to 16 digits, so title and checksum always take the same room: 22 +
    // 26 = 48 bytes. Whatever a file has beyond that is its key lines.
    const std::size_t sealSize = SealPreferences({}).size();
    if (file.size() < sealSize) {
        return std::nullopt;
    }
    std::string_view lines = file.substr(TITLE.size(), file.size() - sealSize);
    if (file != SealPreferences(lines)) {
        return std::nullopt;
    }
    PreferenceMap values;
    while (!lines.empty()) {
        if (!TakeLine(lines, values)) {
            return std::nullopt;
        }
    }
    return values;
}

} // namespace platform
