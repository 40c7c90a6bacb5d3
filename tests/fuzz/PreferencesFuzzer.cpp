#include "platform/PreferencesFormat.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace platform;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    DecodePreferences(input);

    // Sealed, the input gets past the checksum. Whatever is then accepted must survive being saved again.
    if (const auto values = DecodePreferences(SealPreferences(input))) {
        const std::string saved = EncodePreferences(*values);
        const auto reloaded = DecodePreferences(saved);
        if (!reloaded || EncodePreferences(*reloaded) != saved) {
            std::abort();
        }
    }
    return 0;
}
