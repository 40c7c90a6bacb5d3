#pragma once

#include "engine/scene/Node.h"

/// Shows a value in 0..1 as the length of a fill, which grows from the left within its own parent.
class Slider : public Component {
public:
    /// `minLength` keeps the ends of a rounded fill whole; at 0 the fill is hidden.
    explicit Slider(Ref<Node> fill, float minLength = 0) : fill(fill), minLength(minLength) {}

    float Value() const { return value; }
    void SetValue(float newValue);
    Node& Fill() const { return *fill; }

private:
    void Build() override { SetValue(value); }

    Ref<Node> fill;
    float minLength;
    float value = 0;
};
