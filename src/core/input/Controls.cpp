/*
 * Turns the mouse on Windows, or the first touch elsewhere, into one set of press, release and
 * drag flags, and works out swipes and hits on colliders from them. `Update` refreshes the flags
 * and then calls `CheckSwipe`, which needs them current; `IsTouching` and `FollowMouse` read the
 * same flags. Positions start as screen pixels and pass through the camera before they meet a
 * collider or a node.
 */
#include "core/input/Controls.h"

#include "core/util/PlatformUtils.h"
#include "core/util/RegisterInstance.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"

namespace {

/// On a phone the first touch drives the flags, and a touch is still on the screen in the frame in which it lifts.
const Input::Touch* FirstTouch()
{
    const auto touches = Input::Touches();
    return touches.empty() ? nullptr : &touches.front();
}

/// Each direction takes what lies within 30 degrees of its axis.
std::optional<SwipeDirection> DirectionOf(Vec2 movement)
{
    // The sine of 30 degrees. A movement of (100, 40) has the unit vector (0.93, 0.37), so it goes
    // RIGHT; (100, 100) gives 0.71 twice, and no direction.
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
    if (PlatformUtils::isWindows()) {
        return Input::PointerPosition();
    }
    const Input::Touch* first = FirstTouch();
    return first ? first->position : Vec2{};
}

bool Controls::Multitouch() const
{
    return Input::Touches().size() > 1;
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
    if (!touchDown && !isDragging) {
        return false;
    }
    const auto hits = [this, &node](Vec2 screen) {
        const Collider* hit = Raycast(Camera::ScreenToWorld(screen));
        return hit && &hit->GetNode() == &node;
    };
    return hits(TouchPosition()) ||
           (Multitouch() &&
            std::ranges::any_of(Input::Touches(), [&hits](const Input::Touch& touch) { return hits(touch.position); }));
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
    if (PlatformUtils::isWindows()) {
        touchDown = Input::PointerWentDown();
        touchUp = Input::PointerWentUp();
        // A drag starts only with a press that is seen here, so a button pressed while the input
        // was locked does not become a drag on unlocking.
        isDragging = touchDown || (isDragging && Input::PointerIsHeld());
    } else if (const Input::Touch* first = FirstTouch()) {
        touchDown = first->began;
        touchUp = first->ended;
        // Stays true in the frame in which the touch lifts, and is cleared once no touch is left.
        isDragging = touchDown || isDragging;
    } else {
        touchDown = touchUp = isDragging = false;
    }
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
    // Equal points must not get through: `DirectionOf` would normalize a vector of length zero.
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
        // Covers a share of the remaining way in each frame: half of it at a delta of 1/60. From
        // 1/30 upwards the clamp puts the node right on the pointer instead of beyond it.
        GetNode().SetPosition(Lerp(GetNode().Position(), pointer, Clamp01(Time::Delta() * EAGERNESS)));
    }
}
