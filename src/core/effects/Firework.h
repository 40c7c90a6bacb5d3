#pragma once

#include "engine/Core.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/Trail.h"

/// A rocket for dialogs, which rises from under the screen and bursts.
class Firework : public Component {
public:
    explicit Firework(Color color = Color::Hex(0xffe96b)) : color(color) {}

    /// Sets off after `delay` for a point of the world.
    void Launch(Vec2 target, double delay, const Curve& ease);

private:
    void Build() override;

    void ResetState() { trail->Clear(); }
    void ToggleTrail(bool toggle) { trail->SetActive(toggle); }

    Color color;
    Ref<ParticleSystem> blowPS;
    Ref<Trail> trail;
};

/// Three fireworks that burst across the top of the screen, one after another.
class FireworkDisplay : public Component {
public:
    void Launch(double delay, const Curve& ease);

private:
    void Build() override;

    std::array<Ref<Firework>, 3> fireworks;
};
