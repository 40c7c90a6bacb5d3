#pragma once

#include "events/rewards/TreasureDialog.h"

class Rig;

enum class GiftType { WEEKLY_REWARD };

/// Opens the weekly gift, and starts the count of days again.
class OpenGiftDialog : public TreasureDialog {
public:
    void Initialize(GiftType type);

private:
    ui::Element Layout() override;
    void OnShow() override;
    void Open() override;

    Ref<Rig> giftAnimation;
    Ref<ParticleSystem> focusPS;
};
