#pragma once

#include "engine/base/Math.h"
#include "platform/Event.h"

#include <span>

/// This frame's raw input. The interface never consumes it: every reader sees every press.
/// A press and its release always fall in different frames.
///
/// The pointer is the mouse, or the finger that went down while nothing else was held, until it lifts.
namespace Input {

/// A finger on the screen, or the mouse while its main button is held.
struct Touch {
    /// `platform::Event::MOUSE` for the mouse.
    int finger = 0;
    /// In screen pixels from the bottom left.
    Vec2 position;
    bool began = false;
    /// It lifted in this frame, and is gone in the next.
    bool ended = false;
};

bool PointerWentDown();
bool PointerWentUp();
bool PointerIsHeld();
/// In screen pixels from the bottom left.
Vec2 PointerPosition();
Vec2 PointerWorldPosition();
/// In the order that they went down.
std::span<const Touch> Touches();
/// Off, a finger that goes down while another touch is held is ignored to its release. On at the start of a run.
void SetMultiTouch(bool enabled);
/// Notches turned in this frame; away from the player is positive.
float Wheel();

/// The phone profiles pass on only Escape, and a key that went to a text field is not seen here.
bool KeyWentDown(platform::Key key);
/// The same, and later readers in this frame do not see the press.
bool TakeKey(platform::Key key);
bool KeyIsHeld(platform::Key key);

} // namespace Input
