/*
 * Turns a value into the right anchor of a fill node, taking NaN as 0.
 */
#include "engine/ui/Slider.h"

void Slider::SetValue(float newValue)
{
    value = std::isnan(newValue) ? 0 : Clamp01(newValue);
    fill->SetActive(value > 0);
    fill->SetAnchors({0, 0}, {value, 1});
    // The extra length shrinks to nothing as the value nears 1.
    fill->SetOffsets({{0, 0}, {minLength * (1 - value), 0}});
}
