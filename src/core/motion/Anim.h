#pragma once

#include "engine/scene/Node.h"

namespace Anim {

/// Flies a node along a quadratic Bézier curve through the world, and ends exactly on the target.
Routine curve(Ref<Node> node, Vec2 control, Vec2 target, float duration, Curve ease);

} // namespace Anim
