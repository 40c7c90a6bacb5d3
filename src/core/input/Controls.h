#pragma once

#include "core/UpdateOrder.h"
#include "engine/Core.h"

class Collider;

enum class SwipeDirection { LEFT, UP, RIGHT, DOWN };

struct Swipe {
    /// In screen pixels.
    Vec2 start;
    Vec2 end;
    /// A diagonal swipe keeps the direction of the one before.
    SwipeDirection direction = SwipeDirection::LEFT;
};

/// The pointer, as the menu and the game scene see it.
class Controls : public Component {
public:
    static inline Ref<Controls> Instance;

    /// False in a scene without controls.
    static bool IsInputLocked() { return Instance && Instance->inputLocked; }

    /// Freezes the flags below, and silences every button.
    bool inputLocked = false;
    bool touchDown = false;
    bool touchUp = false;
    bool isDragging = false;
    /// A press and its release were at different points, however near.
    Event<const Swipe&> onSwipe;

    /// In screen pixels. On a phone it is the first touch's, or (0, 0) while no finger is down.
    Vec2 TouchPosition() const;
    /// More than one touch is on the screen.
    bool Multitouch() const;
    Vec2 TouchWorldPosition() const;
    /// The collider at a point of the world, if any.
    Collider* Raycast(Vec2 touchPos) const;
    /// Whether the pointer is held on the node's collider, or with several touches, any of them.
    bool IsTouching(const Node& node) const;

private:
    void OnCreated() override;
    void Update() override;
    int UpdateOrder() const override { return UpdateOrder::CONTROLS; }
    void CheckSwipe();

    Swipe swipe;
    Vec2 firstPressPos;
};

/// Drags its node after the held pointer.
class FollowMouse : public Component {
    void Update() override;
};
