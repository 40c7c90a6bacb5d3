#include "engine/input/Input.h"

#include "engine/base/Errors.h"
#include "engine/base/PerRun.h"
#include "engine/input/InputQueue.h"
#include "engine/scene/Camera.h"
#include "platform/Host.h"

#include <deque>
#include <set>

namespace {

using platform::EventType;

struct State {
    std::deque<platform::Event> queue;
    Vec2 pointer;
    bool pointerHeld = false;
    bool pointerChanged = false;
    bool releaseOwed = false;
    bool interrupted = false;
    float wheel = 0;
    std::set<platform::Key> pressedKeys;
    std::set<platform::Key> heldKeys;
    Object::Life keyboardOwner;
    std::function<void(const platform::Event&)> keyboardReceiver;
};

PerRun<State> state;

void SetPointerHeld(bool held)
{
    state->pointerChanged = state->pointerHeld != held;
    state->pointerHeld = held;
}

void ApplyKeyboardEvent(const platform::Event& event)
{
    if (event.type == EventType::KeyUp) {
        state->heldKeys.erase(event.key);
    } else if (state->keyboardOwner.IsAlive()) {
        Errors::Guard([&event, receiver = state->keyboardReceiver] { receiver(event); });
    } else if (event.type == EventType::KeyDown && !event.repeat &&
               (event.key == platform::Key::Escape || !platform::Current().device->IsPhone())) {
        state->pressedKeys.insert(event.key);
        state->heldKeys.insert(event.key);
    }
}

void Apply(const platform::Event& event)
{
    switch (event.type) {
    case EventType::PointerDown:
    case EventType::PointerUp:
        if (event.button == platform::PointerButton::Primary) {
            state->pointer = {event.x, event.y};
            SetPointerHeld(event.type == EventType::PointerDown);
        }
        break;
    case EventType::Wheel: state->wheel += event.wheel; [[fallthrough]];
    case EventType::PointerMove: state->pointer = {event.x, event.y}; break;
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
    state->wheel = 0;
    state->pressedKeys.clear();
    state->interrupted = std::exchange(state->releaseOwed, false);
    if (state->interrupted) {
        SetPointerHeld(false);
    }
    // What follows a press or a release waits for the next frame, so that even the quickest tap is seen whole.
    while (!state->queue.empty() && !state->pointerChanged) {
        const platform::Event event = std::move(state->queue.front());
        state->queue.pop_front();
        Apply(event);
    }
}

void Interrupt()
{
    state->queue.clear();
    state->heldKeys.clear();
    state->releaseOwed = state->pointerHeld;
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
    return state->pressedKeys.erase(key) > 0;
}

bool KeyIsHeld(platform::Key key)
{
    return state->heldKeys.contains(key);
}

} // namespace Input
