#pragma once

#include <string>
#include <string_view>

namespace server {

/// A smiling face as a PNG file, in colours that the name decides.
std::string DrawPortrait(std::string_view name);

} // namespace server
