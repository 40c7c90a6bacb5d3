#pragma once

#include "engine/scene/Node.h"

/// Makes its node's rectangle catch taps, and reports them. A press goes to the topmost catcher, or to its
/// nearest ancestor with a trigger; the release goes to whichever got the press.
class EventTrigger : public Component {
public:
    Event<> onPress;
    /// The pointer was released without having left.
    Event<> onClick;
    /// The pointer was released after it had left, or a scroll took it over.
    Event<> onCancel;

    /// Widens the area that catches taps, for small controls.
    float margin = 0;

    virtual void OnPointerDown() { onPress.Raise(); }
    virtual void OnPointerUp(bool cancelled) { (cancelled ? onCancel : onClick).Raise(); }
};

/// Takes over a press on itself or on a descendant once the pointer has moved far enough.
class DragHandler : public Component {
public:
    /// Points are in world units. Returning false leaves the drag to an ancestor.
    virtual bool OnDragBegin(Vec2 pressPoint, Vec2 point) = 0;
    virtual void OnDrag(Vec2 point) = 0;
    virtual void OnDragEnd() = 0;
    /// The pointer went down on it or on a descendant.
    virtual void OnTouched() {}
    virtual void OnWheel(float /*notches*/) {}
};

/// The topmost node that would catch a tap at a point of the world, if any.
Node* CatcherAt(Vec2 world);
