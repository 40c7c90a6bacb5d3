#pragma once

#include "core/kit/Kit.h"

class FloatingWarpAnimation;

/// A wrapped box in one of four colours, which shakes and bursts.
class GiftBox : public Component {
public:
    explicit GiftBox(float size) : size(size) {}

    /// What grows and tilts. It starts at scale 0.
    Ref<Node> wrapper;

    /// Sparkles and fidgets, to ask for a tap.
    void Idle();
    /// Rattles ever harder and tightens, for `seconds`. `violence` is the widest angle.
    void Strain(double seconds, float violence);
    /// Throws its lid off and vanishes.
    void Burst();

private:
    void Build() override;

    float size;
    bool straining = false;
    Ref<Node> picture;
    Ref<FloatingWarpAnimation> warp;
    Sequence fidget;
    Ref<ParticleSystem> sparkPS;
    Ref<ParticleSystem> focusPS;
    Ref<Node> blow;
};
