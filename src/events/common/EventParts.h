#pragma once

#include "core/audio/FxType.h"
#include "core/kit/Kit.h"

/// Pieces of scenery that the events' screens share.
namespace EventParts {

/// A halo with turning rays and streaming sparks, to put `Behind` a prize.
ui::Element Glory(float size, Tone tone = Tone::Yellow);
/// The flash, ring, stars and paper of something that bursts open. Set it off with `PlayAll`.
ui::Element Blast(float size);
/// Sparks that are drawn inwards for half a second, before a burst.
Emitter Charge(float size);
/// Plays every particle system on and under the node.
void PlayAll(Node& node);

/// An event's scene for the top of a window, with the time left on its lower edge.
ui::Element Header(Sprite scene, Ref<Text>& timeText);
/// Shows one of the `TimeManager`'s countdowns, from now on.
void FollowCountdown(Text& text, const PerRun<std::string>& countdown, Event<>& tick);
/// Such as "12 / 20".
std::string Progress(int achieved, int required);

/// A timeline's step that plays a sound.
Action Cue(FxType sound);

} // namespace EventParts
