#include "level/results/VictoryAnimationDialog.h"

#include "core/audio/AudioManager.h"
#include "core/effects/Firework.h"
#include "core/effects/ParticlePresets.h"
#include "core/kit/Kit.h"
#include "core/kit/Theme.h"
#include "core/screen/TransformUtils.h"
#include "engine/scene/Camera.h"
#include "level/results/WinRigs.h"

namespace {

using TransformUtils::PercentToXY;

constexpr Tone FIREWORK_TONES[] = {Tone::Red, Tone::Yellow, Tone::Blue};

} // namespace

ui::Element VictoryAnimationDialog::Layout()
{
    const auto firework = [this](int index) {
        return ui::Stack().With<Firework>(kit::ShadesOf(FIREWORK_TONES[index]).light).Bind(fireworks[index]);
    };
    return ui::Stack()
        .Fill()
        .Add(ui::Repeat(static_cast<int>(fireworks.size()), firework))
        .Add(ui::Stack().With<Rig>(WinRigs::Victory()).Hidden().Bind(victory).At(0, -120))
        .Add(kit::Particles(ParticlePresets::ConfettiRain(Camera::CanvasSize())).Pin({0.5f, 1}))
        .Add(kit::Title("Victory!").FontSize(190).Bind(title));
}

void VictoryAnimationDialog::InAnimationStarted()
{
    BaseDialog::InAnimationStarted();
    title->SetPosition(PercentToXY(50, 120));
}

void VictoryAnimationDialog::InAnimationEnded()
{
    BaseDialog::InAnimationEnded();
    for (int i = 0; i < std::ssize(fireworks); ++i) {
        Launch(*fireworks[i], PercentToXY(25.0f * (i + 1), 80), i * 0.3);
    }
    AudioManager::Instance->Play(FxType::GAME_VICTORY);
    Timeline()
        .At(0.3,
            [this] {
                victory->SetActive(true);
                victory->Play(WinRigs::CLIP);
            })
        .At(0.4, Animate(title).Move(PercentToXY(50, 80), 0.7).Eased(Ease::OutBack))
        .At(2.1, Animate(title).Move(PercentToXY(50, -30), 1).Eased(Ease::InBack))
        .At(3.5, [this] { Hide(); });
}

void VictoryAnimationDialog::Launch(Firework& firework, Vec2 target, double delay)
{
    firework.GetNode().SetPosition(PercentToXY(50, -30));
    firework.ResetState();
    Timeline()
        .At(delay, [&firework] { firework.ToggleTrail(true); })
        .At(delay, Animate(firework.GetNode()).Move(target, 0.5).Eased(Ease::Linear))
        .Then([&firework] {
            firework.ToggleTrail(false);
            firework.blowPS->Play();
            AudioManager::Instance->Play(FxType::GAME_FIREWORK);
        });
}
