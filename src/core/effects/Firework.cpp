/*
 * Flies a node with a trail to its target on a timeline, then sets off the burst and the sound on
 * arrival. The display owns three such rockets and staggers them in place and time.
 */
#include "core/effects/Firework.h"

#include "core/audio/AudioManager.h"
#include "core/effects/ParticlePresets.h"
#include "core/kit/Theme.h"
#include "core/screen/TransformUtils.h"

void Firework::Build()
{
    trail = GetNode().AddChild("Trail").Add<Trail>("fx/trail", 30.0f, 0.35f);
    trail->color = color;
    trail->blend = Blend::Additive;
    blowPS = GetNode().AddChild("Burst").Add<ParticleSystem>(ParticlePresets::Firework(620, color));
}

void Firework::Launch(Vec2 target, double delay, const Curve& ease)
{
    TransformUtils::SetPercentXY(GetNode(), 50, -30);
    // Hidden and cleared after the jump to the start, so that a repeated launch draws no streak
    // from the old target.
    ToggleTrail(false);
    ResetState();
    Timeline().At(delay, [this] { ToggleTrail(true); }).At(delay, Animate().Move(target, 0.5).Eased(ease)).Then([this] {
        ToggleTrail(false);
        blowPS->Play();
        AudioManager::Instance->Play(FxType::GAME_FIREWORK);
    });
}

void FireworkDisplay::Build()
{
    constexpr std::array TONES{Tone::Red, Tone::Yellow, Tone::Blue};
    for (std::size_t i = 0; i < fireworks.size(); ++i) {
        fireworks[i] = GetNode().AddChild("Firework").Add<Firework>(kit::ShadesOf(TONES[i]).light);
    }
}

void FireworkDisplay::Launch(double delay, const Curve& ease)
{
    constexpr double INTERVAL = 0.3;
    for (int i = 0; i < std::ssize(fireworks); ++i) {
        // Rockets 0, 1 and 2 aim at 25, 50 and 75 percent across and leave 0, 0.3 and 0.6 seconds
        // after `delay`.
        fireworks[i]->Launch(TransformUtils::PercentToXY(25.0f * (i + 1), 80), delay + i * INTERVAL, ease);
    }
}
