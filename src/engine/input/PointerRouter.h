#pragma once

#include "engine/input/EventTrigger.h"

/// Internal: turns the raw pointer into the interface's presses, clicks and drags.
class PointerRouter {
public:
    void Update();

private:
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release(Vec2 point);
    void OfferDrag(Vec2 point);

    Ref<Node> pressedNode;
    Ref<EventTrigger> trigger;
    Ref<DragHandler> drag;
    Vec2 pressPoint;
    Vec2 lastPoint;
    bool cancelled = false;
};
