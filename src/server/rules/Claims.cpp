#include "server/rules/Claims.h"

#include "server/Secrets.h"

namespace server {
namespace {

constexpr std::size_t LONGEST_KEY = 64;
/// A game sends 32 digits; none of ours begins with this, so a key of our own matches none of theirs.
constexpr std::string_view OWN_KEY_PREFIX = "server-";

bool IsKeyCharacter(char character)
{
    return std::isalnum(static_cast<unsigned char>(character)) || character == '-' || character == '_';
}

} // namespace

std::string ClaimKeyOf(const Call& call)
{
    std::string_view key = call.claimKey;
    if (key.empty()) {
        return std::string{OWN_KEY_PREFIX}.append(RandomHex(16));
    }
    // The header holds a quoted string, but a bare token is taken too.
    if (key.size() >= 2 && key.front() == '"' && key.back() == '"') {
        key = key.substr(1, key.size() - 2);
    }
    Require(!key.empty() && key.size() <= LONGEST_KEY && std::ranges::all_of(key, IsKeyCharacter) &&
            !key.starts_with(OWN_KEY_PREFIX));
    return std::string{key};
}

} // namespace server
