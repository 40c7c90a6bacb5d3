/*
 * Draws a disc of prizes and turns it under a fixed pointer, at a speed that the owner sets
 * through stopSpeed. Update moves the disc and compares the sector under the pointer with the last
 * one, and a change calls Tick for the sound and the swing. The prize follows from the disc's
 * angle alone, so the drawing and SectorAt both work from SECTOR_ENDS, whose values must rise.
 */
#include "events/wheel/SpinWheel.h"

#include "core/assets/GlobalAssets.h"
#include "core/audio/AudioManager.h"
#include "core/effects/ParticlePresets.h"

namespace {

constexpr float SIZE = 920;
constexpr float PRIZE_RADIUS = 262;
/// Of the pointer's pin.
constexpr float POINTER_RADIUS = 390;

/// The last angle of each sector. The first one starts where the last ends.
constexpr std::array<float, SpinWheel::SECTOR_COUNT> SECTOR_ENDS{23, 63, 109, 154, 202, 252, 297, 341};

float MiddleOf(int sector)
{
    // The first sector crosses zero, so its start is 341 - 360 = -19 and its middle 2. Averaging
    // 341 and 23 directly would give 182, on the far side.
    const float start = sector > 0 ? SECTOR_ENDS[sector - 1] : SECTOR_ENDS.back() - 360;
    return (start + SECTOR_ENDS[sector]) / 2;
}

ui::Element SectorView(int sector, const RewardItem& reward)
{
    // The prize is placed clockwise from the top by this angle and tilted to match, so it stands
    // upright once the disc brings it under the pointer.
    const float angle = MiddleOf(sector);
    const Vec2 place = UnitVector(90 - angle) * PRIZE_RADIUS;
    return ui::Column({
                          kit::Icon(GlobalAssets::GetSpinWheelRewardSprite(reward.rewardType), 146),
                          kit::Label(std::to_string(reward.rewardCount), 62).Size(130, 70),
                      })
        .Name("Sector")
        .At(place.x, place.y)
        .Rotate(-angle);
}

float SwingAngle(float speed)
{
    if (speed >= 0.8f) {
        return 23;
    }
    if (speed > 0.5f) {
        return 18;
    }
    return speed > 0.3f ? 13 : 8;
}

} // namespace

int SpinWheel::SectorAt(float degrees)
{
    // An end belongs to its own sector: 23 gives sector 0, and 24 gives 1. Past the last end, as
    // at 350, the search yields 8, which the remainder turns into 0.
    const auto end = std::ranges::lower_bound(SECTOR_ENDS, WrapDegrees(degrees));
    return static_cast<int>(end - SECTOR_ENDS.begin()) % SECTOR_COUNT;
}

void SpinWheel::ShowRewards(const Sprite& disc, const RewardItems& rewards)
{
    wheel->sprite = disc;
    for (int sector = 0; sector < SECTOR_COUNT; ++sector) {
        // The prizes are mounted on the disc, so they turn with it. There must be a reward for
        // each sector, as at() throws for a missing one.
        ui::Mount(wheel->GetNode(), SectorView(sector, rewards.at(sector)));
    }
}

void SpinWheel::Build()
{
    Emitter lights = ParticlePresets::Sparkles(SIZE * 0.94f);
    lights.shape = Emitter::Shape::Ring;
    lights.size = {50, 110};
    const ui::Element pointer = ui::Stack({ui::Picture("pictures/wheel_pointer").At(0, 20)}).Name("Pointer");
    // Only the disc is bound as the wheel, so the rim, lights and hub stay still while it turns.
    ui::Mount(GetNode(), ui::Stack({
                             kit::Icon({}, SIZE).Name("Wheel").Bind(wheel),
                             ui::Picture("pictures/wheel_rim"),
                             kit::Particles(lights),
                             ui::Picture("pictures/wheel_hub"),
                             pointer.At(0, POINTER_RADIUS).Bind(indicator),
                         }));
}

void SpinWheel::Update()
{
    Node& disc = wheel->GetNode();
    // Full speed is 360 / 2.5 = 144 degrees a second, and the minus makes it clockwise.
    disc.SetRotation(disc.Rotation() - stopSpeed * 360 / ROTATION_SECONDS * Time::Delta());
    // The exchange stores the new sector and yields the old one. The initial -1 matches no sector,
    // so the first update ticks too.
    if (std::exchange(previousReward, CurrentSector()) != CurrentSector()) {
        Tick();
    }
}

void SpinWheel::Tick()
{
    AudioManager::Instance->Play(FxType::SPINWHEEL_TICK);
    // A swing lasts 0.4 s, but at full speed a sector of 45 degrees passes in about 0.31 s, so the
    // last swing may still be running.
    indicatorSequence.Kill();
    indicator->SetRotation(0);
    // The pointer is pinned near its tip, so the spokes passing to the right under it kick its head
    // clockwise. The way back starts before the kick has ended, and takes over from there.
    const float angle = SwingAngle(stopSpeed);
    indicatorSequence = Timeline()
                            .At(0, [this] { indicator->SetRotation(0); })
                            .At(0, Animate(indicator).Rotate(stopSpeed > 0 ? -angle : angle, 0.2).Eased(Ease::InSine))
                            .At(0.1, Animate(indicator).Rotate(0, 0.3));
}
