#pragma once

#include "core/motion/Motions.h"
#include "engine/ui/Element.h"

class FloatingWarpAnimation;

/// The motions that the events' buttons, icons and dialogs share. Those that move a node take its parent's centre to be
/// its place of rest.
namespace EventMotions {

/// One hop with a squash, as the menu's buttons make it.
using Motions::Jump;
/// Hops now and then, without end.
Sequence KeepJumping(const Component& owner, Node& node);
/// Ends a jump, wherever it is.
void Land(const Sequence& jump, Node& node);
/// Rises, swells and sinks again, without end.
void Float(const Component& owner, Node& node, float rise, double riseTime = 2);
/// Rattles like a present, without end.
void Wobble(const Component& owner, Node& node);
/// Turns to each angle in turn, `step` seconds apart and in `turnTime` each.
Sequence Swing(const Component& owner, Node& node, std::initializer_list<float> angles, double step, double turnTime);
/// Grows from nothing.
Tween PopIn(const Component& owner, Node& node, double seconds, const Curve& ease = Ease::OutQuad);
/// Grows from nothing like jelly, with a wiggle.
Tween JellyIn(const Component& owner, Node& node, double seconds, double turnTime);

/// Wraps an element in one whose warp waits to be enabled.
ui::Element Warping(const ui::Element& element, Ref<FloatingWarpAnimation>& warp);
/// Switches an endless motion off for good.
void Stop(Component& motion);

} // namespace EventMotions
