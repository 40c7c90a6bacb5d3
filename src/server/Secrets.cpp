/*
 * Draws random identifiers from OpenSSL as hexadecimal text and hashes secrets into digests.
 */
#include "server/Secrets.h"

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <stdexcept>
#include <vector>

namespace server {

std::string RandomHex(std::size_t bytes)
{
    std::vector<unsigned char> random(bytes);
    if (RAND_bytes(random.data(), static_cast<int>(random.size())) != 1) {
        throw std::runtime_error("the system has no randomness to give");
    }
    // Two digits with a leading zero keep the length fixed: the byte 5 becomes "05".
    return fmt::format("{:02x}", fmt::join(random, ""));
}

std::string NewToken()
{
    return RandomHex(32);
}

std::string NewUuid()
{
    // The byte counts give groups of 8, 4, 4, 4 and 12 digits.
    return fmt::format("{}-{}-{}-{}-{}", RandomHex(4), RandomHex(2), RandomHex(2), RandomHex(2), RandomHex(6));
}

Digest Digest::Of(std::string_view secret)
{
    // These are 32 raw bytes, not hexadecimal text, and may include zeros.
    Digest digest{std::string(SHA256_DIGEST_LENGTH, '\0')};
    SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
           reinterpret_cast<unsigned char*>(digest.bytes.data()));
    return digest;
}

} // namespace server
