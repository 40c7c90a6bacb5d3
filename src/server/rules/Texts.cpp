#include "server/rules/Texts.h"

#include "online/packets/LanguageUtils.h"
#include "online/packets/Unicode.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace server {

using namespace std::chrono_literals;
namespace Unicode = Backend::Unicode;

Id ParseId(std::string_view text)
{
    Id id = 0;
    const char* end = text.data() + text.size();
    return std::from_chars(text.data(), end, id).ptr == end ? std::max<Id>(id, 0) : 0;
}

std::string TimeLeftText(Duration left)
{
    const auto minutes = std::chrono::ceil<std::chrono::minutes>(left);
    if (minutes >= 24h) {
        return fmt::format("{}d {}h", minutes / 24h, minutes % 24h / 1h);
    }
    if (minutes >= 1h) {
        return fmt::format("{}h {}m", minutes / 1h, minutes % 1h / 1min);
    }
    return fmt::format("{}m", minutes.count());
}

std::string TimeAgoText(Duration age)
{
    static constexpr std::pair<Duration, std::string_view> UNITS[] = {{24h, "day"}, {1h, "hour"}, {1min, "minute"}};
    for (const auto& [unit, name] : UNITS) {
        if (const auto count = age / unit; count > 0) {
            return fmt::format("{} {}{} ago", count, name, count == 1 ? "" : "s");
        }
    }
    return std::string{Backend::LanguageUtils::NOW_STRING};
}

bool HasControlCharacters(std::string_view text)
{
    return std::ranges::any_of(Unicode::Decode(text), Unicode::IsControl);
}

std::string OnOneLine(std::string_view text)
{
    std::string line;
    for (std::string_view rest = Unicode::Trim(text); !rest.empty();) {
        const auto [character, bytes] = Unicode::TakeCharacter(rest);
        line += Unicode::IsWhiteSpace(character) ? " " : bytes;
    }
    return line;
}

} // namespace server
