#pragma once

#include "core/kit/Kit.h"

/// The piggy bank itself, awake or asleep on its back.
class Piggy : public Component {
public:
    static constexpr float SIZE = 480;

    /// What rolls over and hops.
    Ref<Node> jumpWrapper;
    /// Inside it, for a motion on top of that.
    Ref<Node> clickJumpWrapper;
    Ref<ParticleSystem> asleepPS;

    /// Rolls onto its back and rocks, dreaming of money.
    void FallAsleep();
    void StopRocking() { rotationSequence.Kill(); }
    void OpenEyes();

private:
    void Build() override;

    Ref<Image> eyesImage;
    Sequence rotationSequence;
};
