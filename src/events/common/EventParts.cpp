/*
 * Supplies layered effects, a window header and small helpers for texts and sounds. The effects
 * scale their layers from a single size, so a caller can fit them to any prize.
 */
#include "events/common/EventParts.h"

#include "core/audio/AudioManager.h"
#include "core/effects/ParticlePresets.h"

#include <fmt/format.h>

namespace EventParts {

// The layers keep fixed proportions: a size of 300 gives a glow of 345 and rays of 300.
ui::Element Glory(float size, Tone tone)
{
    const Color light = kit::ShadesOf(tone).light;
    return ui::Stack({
                         kit::Icon("fx/glow", size * 1.15f).Tint(light.WithAlpha(0.75f)).At(0, 0),
                         kit::Rays(size, tone).Alpha(0.8f),
                         kit::Particles(ParticlePresets::Radiance(size, light)),
                     })
        .At(0, 0);
}

// The parts differ in reach: at a size of 500 the flash spans 400, the shockwave 600 and the
// confetti 500.
ui::Element Blast(float size)
{
    using namespace ParticlePresets;
    return ui::Stack({
                         kit::Particles(Flash(size * 0.8f, GOLD.WithAlpha(0.6f))),
                         kit::Particles(Shockwave(size * 1.2f, GOLD.WithAlpha(0.5f))),
                         kit::Particles(SparkBurst(size * 1.2f)),
                         kit::Particles(StarBurst(size * 0.8f)),
                         kit::Particles(Confetti(size)),
                     })
        .At(0, 0);
}

Emitter Charge(float size)
{
    static constexpr float FLIGHT_TIME = 0.3f;
    return {.sprites = {"fx/spark", "fx/dot"},
            .blend = Blend::Additive,
            .duration = 0.35f,
            .rate = 130,
            .shape = Emitter::Shape::Ring,
            .area = Vec2(size),
            .lifetime = FLIGHT_TIME,
            .speed = -size / 2 / FLIGHT_TIME,
            .size = {size * 0.02f, size * 0.07f},
            .colors = {ParticlePresets::GOLD, Color::White()},
            .alphaOverLife = Curve(Ease::OutCubic)};
}

void PlayAll(Node& node)
{
    node.Visit([](Node& part) {
        // Nodes without a particle system are passed over, so mixed trees are fine.
        if (auto* particles = part.Get<ParticleSystem>()) {
            particles->Play();
        }
    });
}

ui::Element Header(Sprite scene, Ref<Text>& timeText)
{
    return ui::Picture(std::move(scene))
        .Width(760)
        .Margin({0, 0, 0, 24})
        .Add(kit::Countdown().Name("Time").Bind(timeText).Pin(ui::Anchor::Bottom));
}

// Both the text and the countdown are held by reference and must outlive the subscription, which
// is made in the text's name. Reading through the reference gives the current string at each tick;
// a copy would stay at the first.
void FollowCountdown(Text& text, const PerRun<std::string>& countdown, Event<>& tick)
{
    const auto show = [&text, &countdown] { text.SetText(static_cast<const std::string&>(countdown)); };
    // Fills the text now, rather than leaving it blank or stale until the next tick.
    show();
    tick.Subscribe(&text, show);
}

// The numbers are not clamped: 25 of 20 reads "25 / 20".
std::string Progress(int achieved, int required)
{
    return fmt::format("{} / {}", achieved, required);
}

Action Cue(FxType sound)
{
    // The sound plays when the step is reached, not when the timeline is put together.
    return [sound] { AudioManager::Instance->Play(sound); };
}

} // namespace EventParts
