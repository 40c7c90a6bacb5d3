#pragma once

#include "engine/scene/Node.h"

class Painter;

enum class Blend { Alpha, Additive };

/// A component that draws. It takes its place in the draw order from its node.
class Graphic : public Component {
public:
    Color color;
    Blend blend = Blend::Alpha;
    /// Whether the node's rectangle stops taps from reaching what lies below.
    bool catchesTaps = false;

    void SetAlpha(float alpha) { color.a = alpha; }

    /// The size that it asks of a layout, given the width that it may take.
    virtual Vec2 PreferredSize(float /*maxWidth*/) const { return {}; }
    /// The painter is already set to the node's space, alpha and clipping.
    virtual void Draw(Painter& painter) = 0;
};
