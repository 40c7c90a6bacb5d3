#pragma once

#include "core/kit/Kit.h"
#include "core/motion/Decorations.h"
#include "player/rewards/RewardItem.h"

/// A reward on a card. Its dialog starts and stops the particles and the two motions, which begin switched off.
class RewardUI : public Component {
public:
    static constexpr float WIDTH = 280;
    static constexpr float HEIGHT = 380;

    /// `Bind` finds its `RewardUI`. The title stands above the card, outside its rectangle.
    static ui::Element Card();

    void Initialize(const RewardItem& item);

    Ref<Text> title;
    Ref<Text> count;
    Ref<Image> image;
    /// While it rests, while it flies, and when it leaves.
    Ref<ParticleSystem> constantPS;
    Ref<ParticleSystem> followPS;
    Ref<ParticleSystem> poofPS;
    Ref<FloatingWarpAnimation> warpAnimation;
    Ref<FloatingMoveAnimation> moveAnimation;

private:
    void Build() override;
    void LateUpdate() override;
    void OnDestroyed() override;
};
