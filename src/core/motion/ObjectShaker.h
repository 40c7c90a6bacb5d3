#pragma once

#include "engine/scene/Node.h"

/// Rocks a node to the left and to the right.
class ObjectShaker : public Component {
public:
    /// Rocks `other` instead of its own node.
    void Initialize(Node& other) { turned = other; }

    /// Two quick swings.
    void ShakeOnce();
    void ShakeTime(float time, float startDelay = 0);
    void StopShaking();
    bool IsShaking() const { return shaking; }
    void ResetRotation();

private:
    void Build() override { turned = GetNode(); }
    void Update() override;
    void Start(bool timed);
    void Swing();

    Ref<Node> turned;
    bool shaking = false;
    bool timeShake = false;
    int phase = 0;
    float phaseTime = 0;
    float delay = 0;
    float timeLeft = 0;
};
