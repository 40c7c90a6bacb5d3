#pragma once

#include "engine/base/Math.h"
#include "platform/Event.h"

/// This frame's raw input. The interface never consumes it: every reader sees every press.
/// A press and its release always fall in different frames.
namespace Input {

bool PointerWentDown();
bool PointerWentUp();
bool PointerIsHeld();
/// In screen pixels from the bottom left.
Vec2 PointerPosition();
Vec2 PointerWorldPosition();
/// Notches turned in this frame; away from the player is positive.
float Wheel();

/// The phone profiles pass on only Escape, and a key that went to a text field is not seen here.
bool KeyWentDown(platform::Key key);
/// The same, and later readers in this frame do not see the press.
bool TakeKey(platform::Key key);
bool KeyIsHeld(platform::Key key);

} // namespace Input
