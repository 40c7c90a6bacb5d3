#pragma once

#include <string>
#include <string_view>

namespace server {

/// Unguessable hexadecimal digits, two for each byte.
std::string RandomHex(std::size_t bytes);

std::string NewToken();
std::string NewUuid();

/// What is stored in place of a secret. The secrets are long and random, so a plain SHA-256 is enough.
struct Digest {
    static Digest Of(std::string_view secret);

    std::string bytes;
};

} // namespace server
