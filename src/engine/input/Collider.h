#pragma once

#include "engine/scene/Node.h"

/// Makes its node's rectangle findable by a point, whatever the interface's tap rules say.
class Collider : public Component {
public:
    /// The active collider under a point of the world that is drawn topmost, if any.
    static Collider* At(Vec2 world);
};
