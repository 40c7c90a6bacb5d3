#pragma once

#include "online/packets/SupportPackets.h"

#include <optional>

/// The server's last FAQ, kept so that it can be read at once, and offline.
namespace FaqCache {

inline constexpr const char* FAQ_VERSION_KEY = "LOCAL_FAQ_VERSION";
inline constexpr const char* FAQ_PATH = "/morvex_faq.txt";

/// Nothing when the file is missing or holds no FAQ.
std::optional<Backend::DataStructures::MorvexFaq> ReadFile();
/// 0 when there is nothing to read, whatever was stored.
int LocalFAQVersion();
/// Takes the server's answer. The version is stored only once the file has been written.
void SaveFaqToFile(const Backend::DataStructures::MorvexFaq& answer);

} // namespace FaqCache
