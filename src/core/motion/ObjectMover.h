#pragma once

#include "core/types/EaseType.h"
#include "engine/scene/Node.h"

/// Takes a pair of values to a target along an ease, by its own clock and without allocating.
/// It ends on the first frame past 99%, and keeps that frame's value.
class EasedMotion : public Component {
protected:
    void Start(Vec2 from, Vec2 to, float time, float startDelay, EaseType easeType, Action callback);

    bool playing = false;

private:
    void Update() override;
    virtual void Apply(Vec2 value) = 0;

    Vec2 start;
    Vec2 target;
    float elapsed = 0;
    float duration = 1;
    float delay = 0;
    const Curve* curve = nullptr;
    Action onComplete;
};

class ObjectMover : public EasedMotion {
public:
    /// To a point of the world, in place of any move under way.
    void MoveTo(Vec2 position, float time, float delay = 0, EaseType moveType = EaseType::NORMAL,
                Action onComplete = {});
    bool IsMoving() const { return playing; }
    /// Runs no callback.
    void StopMoving() { playing = false; }

private:
    void Apply(Vec2 value) override { GetNode().SetPosition(value); }
};

class ObjectScaler : public EasedMotion {
public:
    /// Scales `other`, or else its own node.
    void ScaleTo(Vec2 scale, float time, float delay = 0, EaseType scaleType = EaseType::NORMAL, Action onComplete = {},
                 Node* other = nullptr);
    bool IsScaling() const { return playing; }
    void StopScaling() { playing = false; }

private:
    void Apply(Vec2 value) override;

    Ref<Node> targetTransform;
};
