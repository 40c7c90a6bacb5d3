#pragma once

#include "engine/scene/Node.h"

class ParticleSystem;
class Slider;

/// Strikes through the button that it is added to, as for sound that is off.
class CrossLineButton : public Component {
public:
    /// True shows the line.
    void ToggleEnabled(bool isEnabled);
    void Toggle();

private:
    void Build() override;

    Ref<Node> lineImage;
};

/// Eases the first `Slider` on or under its node towards a value.
class OptimizedSlider : public Component {
public:
    /// Never shows less than a stub.
    void SetValue(float value, bool immediate = false);

private:
    void OnCreated() override;
    void Update() override;

    Ref<Slider> slider;
    float targetValue = 0;
    bool lerping = false;
};

/// Thins out its node's particles while the board is busy.
class ParticlesAmount : public Component {
public:
    /// 1 is the full rate. Bursts and faint emitters are left alone.
    void SetAmount(float percentage);

private:
    void OnCreated() override;

    Ref<ParticleSystem> ps;
    float defaultEmissionRate = 0;
};

/// Makes its node's particles come from the whole of a rectangle: the parent's, unless another is given.
class ParticlesRectScaler : public Component {
public:
    explicit ParticlesRectScaler(Ref<Node> targetRect = {}) : targetRect(targetRect) {}

private:
    void OnFirstFrame() override;

    Ref<Node> targetRect;
};
