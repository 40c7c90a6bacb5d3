#pragma once

#include "engine/Core.h"
#include "engine/draw/Sprite.h"

class ParticleSystem;
class Text;

/// One objective in the panel: its picture, with a counter or a tick.
class ObjectiveSlot : public Component {
public:
    ObjectiveSlot(Sprite picture, float size) : picture(std::move(picture)), size(size) {}

    /// How far the picture and its counter, which hangs at its lower right, reach above and below the picture's
    /// middle, for a picture of that size.
    static float ReachUp(float size) { return size * 0.5f; }
    static float ReachDown(float size) { return size * (COUNT_DROP + COUNT_HEIGHT / 2); }

    void ShowCount(int count);
    void ShowTick();
    void PlayParticles();

private:
    /// As shares of the picture's size: how far the counter's middle is below and to the right of the picture's,
    /// and the height of its figures, outline and drop included.
    static constexpr float COUNT_DROP = 0.36f;
    static constexpr float COUNT_HEIGHT = 0.56f;

    void Build() override;

    Sprite picture;
    float size;
    Ref<Node> iconImage;
    Ref<Text> countText;
    Ref<Node> tickImage;
    Ref<ParticleSystem> starsPS;
    Ref<ParticleSystem> circlesPS;
};
