#include "online/packets/Endpoint.h"

#include <fmt/format.h>

namespace Backend {
namespace {

/// Dots are left out, since ".." would climb out of the segment.
bool IsPlain(char letter)
{
    return (letter >= '0' && letter <= '9') || (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') ||
           letter == '-' || letter == '_';
}

} // namespace

std::string Endpoint::PathWith(std::string_view argument) const
{
    std::string segment;
    for (const char letter : argument) {
        segment += IsPlain(letter) ? std::string{letter} : fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    }
    return fmt::format(fmt::runtime(path), segment);
}

} // namespace Backend
