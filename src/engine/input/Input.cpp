/*
 * Turns queued platform events into input state that holds still for a frame. `Push` collects
 * events, and `BeginFrame` clears last frame's changes and applies events until a press or release
 * has been taken in. The functions in `Input` then read the result. One finger or the mouse drives
 * the pointer, while `touches` follows the fingers separately. Keys go to the owner of the
 * keyboard while it lives, and otherwise to the key sets.
 */
#include "engine/input/Input.h"

#include "engine/base/Errors.h"
#include "engine/base/PerRun.h"
#include "engine/input/InputQueue.h"
#include "engine/scene/Camera.h"
#include "platform/Host.h"

#include <algorithm>
#include <deque>
#include <set>
#include <vector>

namespace {

using platform::EventType;

constexpr int NO_POINTER = -1;

struct State {
    std::deque<platform::Event> queue;
    Vec2 pointer;
    /// The finger, or the mouse, that drives the pointer while it is held.
    int pointerFinger = NO_POINTER;
    bool pointerHeld = false;
    bool pointerChanged = false;
    std::vector<Input::Touch> touches;
    bool touchesChanged = false;
    bool multiTouch = true;
    // Set by `Interrupt` and used up by the next `BeginFrame`, which makes the release visible for
    // a full frame.
    bool releaseOwed = false;
    bool interrupted = false;
    float wheel = 0;
    std::set<platform::Key> pressedKeys;
    std::set<platform::Key> heldKeys;
    // Watched instead of the owner itself, so keys stop going to the receiver once the owner is
    // gone, even without `ReleaseKeyboard`.
    Object::Life keyboardOwner;
    std::function<void(const platform::Event&)> keyboardReceiver;
};

PerRun<State> state;

void SetPointerHeld(bool held)
{
    state->pointerChanged = state->pointerHeld != held;
    state->pointerHeld = held;
}

Input::Touch* TouchOf(int finger)
{
    // An ended touch stays listed until a later frame, so the same finger may already be back with
    // a new one.
    const auto touch = std::ranges::find_if(
        state->touches, [finger](const Input::Touch& touch) { return touch.finger == finger && !touch.ended; });
    return touch == state->touches.end() ? nullptr : &*touch;
}

bool AnyTouchIsDown()
{
    return std::ranges::any_of(state->touches, [](const Input::Touch& touch) { return !touch.ended; });
}

void Press(const platform::Event& event)
{
    // With one touch at a time, a finger that comes to join another is ignored to its release.
    if (TouchOf(event.finger) || (!state->multiTouch && AnyTouchIsDown())) {
        return;
    }
    state->touches.push_back({.finger = event.finger, .position = {event.x, event.y}, .began = true});
    state->touchesChanged = true;
    // The first finger down drives the pointer. When it lifts, fingers still down don't take over;
    // the next press does.
    if (!state->pointerHeld) {
        state->pointerFinger = event.finger;
        state->pointer = {event.x, event.y};
        SetPointerHeld(true);
    }
}

void Move(const platform::Event& event)
{
    if (Input::Touch* touch = TouchOf(event.finger)) {
        touch->position = {event.x, event.y};
    }
    // The mouse also points while no button is held.
    if (state->pointerHeld ? event.finger == state->pointerFinger : event.finger == platform::Event::MOUSE) {
        state->pointer = {event.x, event.y};
    }
}

void Release(const platform::Event& event)
{
    // Brings the pointer and the touch to the place of release, and must run before the finger is
    // forgotten below.
    Move(event);
    if (Input::Touch* touch = TouchOf(event.finger)) {
        // Only marked, so that `Touches` can show the end; `BeginFrame` removes it.
        touch->ended = true;
        state->touchesChanged = true;
    }
    if (state->pointerHeld && event.finger == state->pointerFinger) {
        state->pointerFinger = NO_POINTER;
        SetPointerHeld(false);
    }
}

void ApplyKeyboardEvent(const platform::Event& event)
{
    // Comes before the check for an owner, so that a key held when the keyboard was captured
    // doesn't stay held.
    if (event.type == EventType::KeyUp) {
        state->heldKeys.erase(event.key);
    } else if (state->keyboardOwner.IsAlive()) {
        // Calls a copy, because the receiver may capture the keyboard anew and so replace the
        // stored function while it runs.
        Errors::Guard([&event, receiver = state->keyboardReceiver] { receiver(event); });
    } else if (event.type == EventType::KeyDown && !event.repeat &&
               (event.key == platform::Key::Escape || !platform::Current().device->IsPhone())) {
        // Pressed lasts for one frame, held until the key comes up. Repeats are ignored, and on a
        // phone only Escape gets this far.
        state->pressedKeys.insert(event.key);
        state->heldKeys.insert(event.key);
    }
}

void Apply(const platform::Event& event)
{
    const bool primary = event.button == platform::PointerButton::Primary;
    switch (event.type) {
    case EventType::PointerDown:
        if (primary) {
            Press(event);
        }
        break;
    case EventType::PointerUp:
        if (primary) {
            Release(event);
        }
        break;
    // Turns add up within a frame. The event also carries a position, hence the fall through to
    // `Move`.
    case EventType::Wheel: state->wheel += event.wheel; [[fallthrough]];
    case EventType::PointerMove: Move(event); break;
    default: ApplyKeyboardEvent(event);
    }
}

} // namespace

namespace InputQueue {

void Push(platform::Event event)
{
    state->queue.push_back(std::move(event));
}

void BeginFrame()
{
    state->pointerChanged = false;
    state->touchesChanged = false;
    // Clears touches that ended last frame before an interruption marks further ones, so that
    // those are seen for a frame as well.
    std::erase_if(state->touches, [](const Input::Touch& touch) { return touch.ended; });
    for (Input::Touch& touch : state->touches) {
        touch.began = false;
    }
    state->wheel = 0;
    state->pressedKeys.clear();
    state->interrupted = std::exchange(state->releaseOwed, false);
    if (state->interrupted) {
        // An interruption looks like a release where the pointer last was; `WasInterrupted` tells
        // the two apart.
        state->pointerFinger = NO_POINTER;
        SetPointerHeld(false);
        for (Input::Touch& touch : state->touches) {
            touch.ended = true;
        }
    }
    // What follows a press or a release waits for the next frame, so that even the quickest tap is seen whole.
    while (!state->queue.empty() && !state->pointerChanged && !state->touchesChanged) {
        // Taken off the queue before it is applied, since a keyboard receiver may itself change
        // the queue. Down and up waiting together give `PointerWentDown` in this frame and
        // `PointerWentUp` in the next.
        const platform::Event event = std::move(state->queue.front());
        state->queue.pop_front();
        Apply(event);
    }
}

void Interrupt()
{
    // The waiting events are dropped, the real release perhaps among them, so one is owed if
    // anything is still down.
    state->queue.clear();
    state->heldKeys.clear();
    state->releaseOwed = state->pointerHeld || AnyTouchIsDown();
}

bool WasInterrupted()
{
    return state->interrupted;
}

void CaptureKeyboard(const Object* owner, std::function<void(const platform::Event&)> receiver)
{
    state->keyboardOwner = owner->GetLife();
    state->keyboardReceiver = std::move(receiver);
    platform::Current().window->StartTextInput();
}

void ReleaseKeyboard()
{
    // The receiver stays stored but is not called without a living owner.
    state->keyboardOwner = {};
    platform::Current().window->StopTextInput();
}

} // namespace InputQueue

namespace Input {

bool PointerWentDown()
{
    return state->pointerChanged && state->pointerHeld;
}

bool PointerWentUp()
{
    return state->pointerChanged && !state->pointerHeld;
}

bool PointerIsHeld()
{
    return state->pointerHeld;
}

Vec2 PointerPosition()
{
    return state->pointer;
}

Vec2 PointerWorldPosition()
{
    return Camera::ScreenToWorld(state->pointer);
}

std::span<const Touch> Touches()
{
    // A view of the live list, which `BeginFrame` changes; don't keep it beyond the frame.
    return state->touches;
}

void SetMultiTouch(bool enabled)
{
    // Touches already down are left to run their course.
    state->multiTouch = enabled;
}

float Wheel()
{
    return state->wheel;
}

bool KeyWentDown(platform::Key key)
{
    return state->pressedKeys.contains(key);
}

bool TakeKey(platform::Key key)
{
    // True for the first caller alone, so that one press isn't answered twice. `KeyIsHeld` is not
    // affected.
    return state->pressedKeys.erase(key) > 0;
}

bool KeyIsHeld(platform::Key key)
{
    return state->heldKeys.contains(key);
}

} // namespace Input
