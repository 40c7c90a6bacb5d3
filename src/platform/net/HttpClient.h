#pragma once

#include "platform/Http.h"

#include <filesystem>
#include <memory>

namespace platform {

/// The real client. It trusts the authorities in `caFile`, or the system's if that is empty.
std::unique_ptr<Http> MakeHttpClient(const std::filesystem::path& caFile = {});

} // namespace platform
