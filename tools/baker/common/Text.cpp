/*
 * Text helpers that scan once from left to right: one cuts, one reads a number, one rewrites
 * marked stretches.
 */
#include "baker/common/Text.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

namespace baker {

std::vector<std::string> Split(std::string_view text, std::string_view separators)
{
    std::vector<std::string> pieces;
    for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
        const size_t end = text.find_first_of(separators, start);
        pieces.emplace_back(text.substr(start, end - start));
        // After the last piece `end` is npos: substr has already clamped to the rest of the text,
        // and this search gives npos, which ends the loop.
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

double ParseNumber(std::string_view text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use: "12px" would pass as 12 without the
    // check on `end`.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::runtime_error(fmt::format("\"{}\" is not a number", text));
    }
    return value;
}

std::string ReplaceBetween(std::string_view text, std::string_view open, std::string_view close,
                           const std::function<std::string(const std::string&)>& replace)
{
    std::string result;
    for (size_t start = text.find(open); start != text.npos; start = text.find(open)) {
        const size_t inside = start + open.size();
        const size_t end = text.find(close, inside);
        // An `open` with no `close` after it stays as it is, with the rest of the text.
        if (end == text.npos) {
            break;
        }
        result += text.substr(0, start);
        result += replace(std::string(text.substr(inside, end - inside)));
        // What `replace` returned is not searched again, so it may itself contain `open`, as a
        // rewritten "url(#" does.
        text.remove_prefix(end + close.size());
    }
    return result.append(text);
}

} // namespace baker
