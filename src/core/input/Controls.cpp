#include "core/input/Controls.h"

#include "core/util/PlatformUtils.h"
#include "core/util/RegisterInstance.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"

namespace {

/// A finger is still on the screen in the frame in which it lifts.
bool FingerIsOnScreen()
{
    return Input::PointerIsHeld() || Input::PointerWentUp();
}

/// Each direction takes what lies within 30 degrees of its axis.
std::optional<SwipeDirection> DirectionOf(Vec2 movement)
{
    constexpr float SINE_OF_CONE = 0.5f;
    const Vec2 unit = glm::normalize(movement);
    if (std::abs(unit.x) < SINE_OF_CONE) {
        return unit.y > 0 ? SwipeDirection::UP : SwipeDirection::DOWN;
    }
    if (std::abs(unit.y) < SINE_OF_CONE) {
        return unit.x > 0 ? SwipeDirection::RIGHT : SwipeDirection::LEFT;
    }
    return std::nullopt;
}

} // namespace

Vec2 Controls::TouchPosition() const
{
    return PlatformUtils::isWindows() || FingerIsOnScreen() ? Input::PointerPosition() : Vec2{};
}

Vec2 Controls::TouchWorldPosition() const
{
    return Camera::ScreenToWorld(TouchPosition());
}

Collider* Controls::Raycast(Vec2 touchPos) const
{
    return Collider::At(touchPos);
}

bool Controls::IsTouching(const Node& node) const
{
    const Collider* hit = touchDown || isDragging ? Raycast(TouchWorldPosition()) : nullptr;
    return hit && &hit->GetNode() == &node;
}

void Controls::OnCreated()
{
    RegisterInstance(this);
}

void Controls::Update()
{
    if (inputLocked) {
        return;
    }
    touchDown = Input::PointerWentDown();
    touchUp = Input::PointerWentUp();
    const bool stillHeld = PlatformUtils::isWindows() ? Input::PointerIsHeld() : FingerIsOnScreen();
    isDragging = touchDown || (isDragging && stillHeld);
    CheckSwipe();
}

void Controls::CheckSwipe()
{
    if (!onSwipe.HasSubscribers()) {
        return;
    }
    if (touchDown) {
        firstPressPos = TouchPosition();
    }
    if (touchUp && TouchPosition() != firstPressPos) {
        swipe.start = firstPressPos;
        swipe.end = TouchPosition();
        swipe.direction = DirectionOf(swipe.end - swipe.start).value_or(swipe.direction);
        onSwipe.Raise(swipe);
    }
}

void FollowMouse::Update()
{
    constexpr float EAGERNESS = 30;
    if (Controls::Instance && Controls::Instance->isDragging) {
        const Vec2 pointer = Controls::Instance->TouchWorldPosition();
        GetNode().SetPosition(Lerp(GetNode().Position(), pointer, Clamp01(Time::Delta() * EAGERNESS)));
    }
}
