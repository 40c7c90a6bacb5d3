#pragma once

#include "core/kit/Kit.h"
#include "player/rewards/RewardItem.h"

/// A wheel of eight rewards, which turns clockwise past a ticking pointer.
class SpinWheel : public Component {
public:
    static constexpr int SECTOR_COUNT = 8;
    static constexpr float ROTATION_SECONDS = 2.5f;

    /// The sector under the pointer when the wheel has any angle, counter-clockwise.
    static int SectorAt(float degrees);

    /// 1 is full speed and 0 is still.
    float stopSpeed = 1;

    void ShowRewards(const Sprite& disc, const RewardItems& rewards);
    int CurrentSector() const { return SectorAt(wheel->GetNode().Rotation()); }

private:
    void Build() override;
    void Update() override;
    void Tick();

    Ref<Image> wheel;
    Ref<Node> indicator;
    Sequence indicatorSequence;
    int previousReward = -1;
};
