#pragma once

#include "core/kit/Kit.h"

/// The face of a button for the card pick: a present that hops in a pulsing glow. The menu does not offer the pick.
class DailyBonusButton : public Component {
    void Build() override;
    void OnFirstFrame() override;

    Ref<Image> glowImage;
    Ref<Node> present;
};
