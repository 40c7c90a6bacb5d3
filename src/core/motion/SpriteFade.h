#pragma once

#include "engine/draw/Graphic.h"

/// Eases a picture's alpha towards a target, quickly at first.
class SpriteFade : public Component {
public:
    /// Without a picture it takes the first on or under its node.
    explicit SpriteFade(Ref<Graphic> spriteRenderer = {}) : spriteRenderer(spriteRenderer) {}

    void Fade(float alpha, float seconds);
    void FadeInstantly(float alpha);

private:
    void OnCreated() override;
    void Update() override;

    Ref<Graphic> spriteRenderer;
    float targetAlpha = 1;
    float time = 1;
    bool transition = false;
};
