#include "core/files/PacketFiles.h"
#include "online/packets/LevelPackets.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>

namespace {

/// Any bytes are either refused or give a packet that is written and read back unchanged.
void Check(std::string_view bytes, auto decode)
{
    std::string written;
    try {
        written = PacketFiles::Encode(decode(bytes));
    } catch (const std::runtime_error&) {
        return;
    }
    if (PacketFiles::Encode(decode(written)) != written) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Check(bytes, PacketFiles::DecodeMovesInfo);
    Check(bytes, PacketFiles::DecodeLevelCompletionList);
    return 0;
}
