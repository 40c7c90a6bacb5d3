#include "baker/common/Cache.h"

#include <glib.h>

#include <memory>

namespace baker {

namespace {

// Raise this when the baker starts to make something different of the same inputs.
constexpr std::string_view FORMAT = "1";

} // namespace

std::string Hash(std::string_view content)
{
    const auto* bytes = reinterpret_cast<const guchar*>(content.data());
    const std::unique_ptr<gchar, decltype(&g_free)> digest(
        g_compute_checksum_for_data(G_CHECKSUM_SHA256, bytes, content.size()), g_free);
    return digest.get();
}

std::string Cache::Get(std::string_view inputs, const std::function<std::string()>& make)
{
    const Path file = folder / FORMAT / Hash(inputs);
    if (std::filesystem::exists(file)) {
        return ReadFile(file);
    }
    ++misses;
    std::string result = make();
    WriteFile(file, result);
    return result;
}

} // namespace baker
