#pragma once

#include "engine/Core.h"
#include "engine/draw/Sprite.h"

class ParticleSystem;
class Text;

/// One objective in the panel: its picture, with a counter or a tick.
class ObjectiveSlot : public Component {
public:
    ObjectiveSlot(Sprite picture, float size) : picture(std::move(picture)), size(size) {}

    void ShowCount(int count);
    void ShowTick();
    void PlayParticles();

private:
    void Build() override;

    Sprite picture;
    float size;
    Ref<Node> iconImage;
    Ref<Text> countText;
    Ref<Node> tickImage;
    Ref<ParticleSystem> starsPS;
    Ref<ParticleSystem> circlesPS;
};
