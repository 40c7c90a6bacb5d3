#pragma once

#include "engine/base/Ref.h"
#include "platform/Event.h"

/// Internal: turns the host's events into one frame of `Input` at a time.
namespace InputQueue {

void Push(platform::Event event);
void BeginFrame();
/// Forgets what is held, whose release the game will not hear of while it is paused.
void Interrupt();
/// The pointer's release in this frame was not the player's doing.
bool WasInterrupted();

/// Sends keys and typed text to `receiver` alone, until it is released or gone.
void CaptureKeyboard(const Object* owner, std::function<void(const platform::Event&)> receiver);
void ReleaseKeyboard();

} // namespace InputQueue
