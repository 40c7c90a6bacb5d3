#pragma once

#include <functional>
#include <string>
#include <vector>

namespace baker {

/// The non-empty pieces between any of the separators.
std::vector<std::string> Split(std::string_view text, std::string_view separators = " \t\r\n");

/// Throws unless the whole text is a number.
double ParseNumber(std::string_view text);

/// Replaces each stretch from `open` to `close`, both included, by what `replace` makes of the text between them.
std::string ReplaceBetween(std::string_view text, std::string_view open, std::string_view close,
                           const std::function<std::string(const std::string&)>& replace);

} // namespace baker
