#pragma once

#include "engine/effects/ParticleSystem.h"
#include "engine/effects/Trail.h"

/// A rocket for dialogs: its owner moves the node, then hides the trail and plays the burst.
class Firework : public Component {
public:
    explicit Firework(Color color = Color::Hex(0xffe96b)) : color(color) {}

    Ref<ParticleSystem> blowPS;
    Ref<Trail> trail;

    void ResetState() { trail->Clear(); }
    void ToggleTrail(bool toggle) { trail->SetActive(toggle); }

private:
    void Build() override;

    Color color;
};
