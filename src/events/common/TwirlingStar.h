#pragma once

#include "engine/ui/Element.h"

/// A decoration that turns counter-clockwise, at a pace of its own.
ui::Element TwirlingStar(Sprite star, float size);
