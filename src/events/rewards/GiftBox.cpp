/*
 * Builds a gift box from a picture, particle effects and a lid, and takes it from fidgeting
 * through rattling to gone. Strain sets a flag that nothing here clears, so an Idle that comes
 * later does nothing. The caller's entrance, Strain and Burst all animate the wrapper, which is
 * why the last two kill its running tweens first.
 */
#include "events/rewards/GiftBox.h"

#include "core/effects/ParticlePresets.h"
#include "core/motion/Decorations.h"
#include "events/common/EventMotions.h"
#include "events/common/EventParts.h"

namespace {

constexpr const char* BOX_COLOURS[] = {"blue", "orange", "green", "red"};

Emitter FlyingLid(float size, const std::string& sprite)
{
    // The lid's measures follow from the box: a size of 440 gives a lid of 330, thrown at a speed
    // of 1496.
    Emitter lid = ParticlePresets::Fountain(size * 1.8f, {sprite}, 1);
    lid.size = size * 0.75f;
    lid.direction = Spread{55, 75};
    lid.speed = size * 3.4f;
    lid.lifetime = 0.8f;
    lid.spin = -320;
    return lid;
}

} // namespace

void GiftBox::Idle()
{
    // A tap may start the strain while the box is still popping in. The fidget must not wake after
    // that, or it would fight the rattle.
    if (straining) {
        return;
    }
    warp->SetEnabled(true);
    sparkPS->Play();
    fidget = EventMotions::Jump(*this, *picture).Wait(Random::Effects().Range(0.8f, 1.6f)).Forever();
}

void GiftBox::Strain(double seconds, float violence)
{
    straining = true;
    EventMotions::Stop(*warp);
    EventMotions::Land(fidget, *picture);
    KillTweens(wrapper);
    focusPS->Play();
    const float half = violence / 2;
    // A violence of 30 gives the angles -15, 0, 15, 0, 30, 0 and -21.
    EventMotions::Swing(*this, *wrapper, {-half, 0, half, 0, violence, 0, -violence * 0.7f}, seconds / 6, 0.1);
    Animate(wrapper).Scale(0.7f, seconds);
}

void GiftBox::Burst()
{
    sparkPS->Stop();
    EventParts::PlayAll(*blow);
    KillTweens(wrapper);
    Animate(wrapper).Scale(0.0f, 0.2);
}

void GiftBox::Build()
{
    using namespace ParticlePresets;
    // One pick names both sprites, so the lid matches its box.
    const std::string colour = Random::Effects().Pick(BOX_COLOURS);
    const ui::Element box = kit::Icon("rigs/box_closed_" + colour, size).Bind(picture);
    const ui::Element lid = kit::Particles(FlyingLid(size, "rigs/box_lid_" + colour));
    // The effects lie beside the wrapper, not inside it, so they keep their size when Burst
    // shrinks it to nothing.
    ui::Mount(GetNode(), ui::Stack({
                             ui::Stack({EventMotions::Warping(box, warp)}).Scale(0).Bind(wrapper),
                             kit::Particles(OnDemand(Sparkles(size))).Bind(sparkPS),
                             kit::Particles(EventParts::Charge(size * 1.6f)).Bind(focusPS),
                             EventParts::Blast(size * 1.6f).Behind(lid).Bind(blow),
                         }));
}
