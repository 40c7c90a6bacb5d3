#pragma once

#include <string>

namespace baker {

/// Turns the address of an image, `flag:<country code>` or `emoji:<hexadecimal code point>`, into a data URL.
std::string EmbedSystemPicture(const std::string& address);

std::string DataUrl(std::string_view mediaType, std::string_view content);

} // namespace baker
