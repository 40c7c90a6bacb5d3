#pragma once

#include "core/kit/Theme.h"
#include "engine/ui/Element.h"

namespace kit {

/// Gives an element one of the kit's frames as its background, in a way that `SetTone` can change.
ui::Element Toned(const ui::Element& element, const char* family, Tone tone);

} // namespace kit
