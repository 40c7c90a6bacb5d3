/*
 * Turns the raw pointer into calls on the controls beneath it, one `Update` at a time. A press
 * remembers the node that was hit and its nearest `EventTrigger`; movement may hand the press to a
 * `DragHandler`; the release ends the drag before the trigger hears `OnPointerUp`. `cancelled`
 * collects, over the whole press, whatever rules out a click.
 */
#include "engine/input/PointerRouter.h"

#include "engine/input/Input.h"
#include "engine/input/InputQueue.h"
#include "engine/scene/Camera.h"

namespace {

/// In interface units; a finger wobbles less than this during a tap.
constexpr float DRAG_THRESHOLD = 24;

/// The nearest one on or above the node that may react.
template <class Handler>
Handler* HandlerFor(const Node* node)
{
    // Only the nearest handler is considered: when it may not react the result is null, and none
    // above it is asked.
    Handler* handler = node ? node->GetInParents<Handler>() : nullptr;
    return handler && handler->IsActiveAndEnabled() && handler->GetNode().IsInteractable() ? handler : nullptr;
}

bool IsOver(const EventTrigger& trigger, Vec2 point)
{
    const Node* catcher = CatcherAt(point);
    return catcher && catcher->IsWithin(trigger.GetNode());
}

} // namespace

void PointerRouter::Update()
{
    const bool involved = Input::PointerIsHeld() || Input::PointerWentUp();
    if (!involved && Input::Wheel() == 0) {
        return;
    }
    const Vec2 point = Input::PointerWorldPosition();
    if (Input::PointerWentDown()) {
        Press(point);
    } else if (involved && point != lastPoint) {
        Move(point);
    }
    if (Input::PointerWentUp()) {
        Release(point);
    }
    if (auto* handler = Input::Wheel() != 0 ? HandlerFor<DragHandler>(CatcherAt(point)) : nullptr) {
        cancelled = true;
        handler->OnWheel(Input::Wheel());
    }
}

void PointerRouter::Press(Vec2 point)
{
    pressPoint = lastPoint = point;
    cancelled = false;
    pressedNode = CatcherAt(point);
    trigger = HandlerFor<EventTrigger>(pressedNode);
    if (auto* handler = HandlerFor<DragHandler>(pressedNode)) {
        handler->OnTouched();
    }
    if (trigger) {
        trigger->OnPointerDown();
    }
}

void PointerRouter::Move(Vec2 point)
{
    lastPoint = point;
    // With a 9:16 shape the threshold comes to 24 * 5.625 / 1080 = 0.125 world units.
    if (!drag && glm::distance(point, pressPoint) > DRAG_THRESHOLD * Camera::CanvasScale()) {
        OfferDrag(point);
    }
    if (drag) {
        drag->OnDrag(point);
    }
    // Once set it stays set until the next press, so sliding off the control and back does not
    // restore the click.
    cancelled = cancelled || drag || (trigger && !IsOver(*trigger, point));
}

void PointerRouter::OfferDrag(Vec2 point)
{
    // A handler that declines passes the offer to the next one above; if none accepts, the next
    // move offers it again.
    for (auto* handler = HandlerFor<DragHandler>(pressedNode); handler && !drag;
         handler = HandlerFor<DragHandler>(handler->GetNode().Parent())) {
        if (handler->OnDragBegin(pressPoint, point)) {
            drag = handler;
        }
    }
}

void PointerRouter::Release(Vec2 point)
{
    if (DragHandler* handler = std::exchange(drag, nullptr)) {
        handler->OnDragEnd();
    }
    if (EventTrigger* target = std::exchange(trigger, nullptr)) {
        // A control that has shrunk from under a still pointer keeps its click; one that has been covered does not.
        const bool covered = target->GetNode().WorldRect().Contains(point) && !IsOver(*target, point);
        // `HandlerFor` gives null for a control switched off during the press, which differs from
        // `target` and so cancels.
        const bool disabled = HandlerFor<EventTrigger>(&target->GetNode()) != target;
        target->OnPointerUp(cancelled || covered || disabled || InputQueue::WasInterrupted());
    }
}
