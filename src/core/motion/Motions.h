#pragma once

#include "engine/Core.h"

/// The short motions that buttons, icons and pictures share. Each ends with its owner.
namespace Motions {

/// A jelly pulse from full size back to it. One that is still under way starts again.
void Pulse(const Component& owner, Node& node);
void PulseLightly(const Component& owner, Node& node);
/// One hop with a squash, whose `widthTime` is a little shorter than its `hopTime`.
Sequence Jump(const Component& owner, Node& node, double widthTime = 0.7, double hopTime = 1);
/// Grows from nothing in a second, rocking as it does.
Tween JellyIn(const Component& owner, Node& node);

} // namespace Motions
