#pragma once

#include "core/kit/Kit.h"
#include "player/rewards/RewardItem.h"

/// A reward in a row, with a `back` that can hide it. It starts face up.
class RewardUIItem : public Component {
public:
    /// `Bind` finds its `RewardUIItem`.
    static ui::Element Row();

    void Initialize(const RewardItem& item);

    Ref<Node> front;
    Ref<Node> back;
    Ref<ParticleSystem> blastPS;

private:
    void Build() override;

    Ref<Text> nameText;
    Ref<Text> countText;
    Ref<Image> iconImage;
};
