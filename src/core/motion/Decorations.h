#pragma once

#include "engine/scene/Node.h"

class ParticleSystem;

// Endless motions. Add one to an element with `With<T>()`.

/// Swells and shrinks.
class ScaleAnimator : public Component {
    void OnFirstFrame() override;
};

/// A clockwise turn every second.
class TweenRotator : public Component {
    void OnCreated() override;
};

/// Dips its node, which should be the only child of one that is placed.
class TutorialArrow : public Component {
    void OnFirstFrame() override;
};

/// Dips its node and sparkles on the way back.
class TutorialHand : public Component {
public:
    /// The first particles under the node, unless set.
    Ref<ParticleSystem> ps;

    /// Starts from where the node is now.
    void Initialize();

private:
    Sequence loop;
};

/// Drifts about its place, by a share of its own distance from its parent's centre.
class FloatingMoveAnimation : public Component {
public:
    explicit FloatingMoveAnimation(float timeX = 1, float timeY = 1) : timeX(timeX), timeY(timeY) {}

    float timeX;
    float timeY;

private:
    void OnFirstFrame() override;
};

/// Squashes and stretches gently. It starts on its first frame, from the scale that the node has then.
class FloatingWarpAnimation : public Component {
public:
    explicit FloatingWarpAnimation(float timeX = 1, float timeY = 1) : timeX(timeX), timeY(timeY) {}

    float timeX;
    float timeY;
    bool animateX = true;
    bool animateY = true;

private:
    void OnFirstFrame() override;
};
