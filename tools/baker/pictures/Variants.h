#pragma once

#include "baker/pictures/Element.h"

namespace baker {

/// The words of the root's `data-variants`, or one empty variant if it has none.
std::vector<std::string> VariantsOf(const Element& root);

/// Fills in the `{{placeholders}}` that the variant gives a meaning, and leaves the others.
std::string Substitute(std::string_view text, const std::string& variant);

/// The same for every attribute of a tree.
Element Substitute(Element tree, const std::string& variant);

} // namespace baker
