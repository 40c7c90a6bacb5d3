#pragma once

#include "core/types/ObjectType.h"
#include "engine/Core.h"

/// A bird's open eyes, which now and then blink or look about.
class BirdEyes : public Component {
public:
    void FitTo(ObjectType birdType);

private:
    void Build() override;
    void Update() override;

    Ref<Node> eyes;
    Ref<Node> rightEye;
    double nextAnimation = 0;
};
