/*
 * Plays fireworks, confetti and the trophy rig while the title crosses the screen from top to
 * bottom, then closes by itself. The title is placed out of sight as the dialog starts to come in,
 * and the timeline begins when it is in.
 */
#include "level/results/VictoryAnimationDialog.h"

#include "core/audio/AudioManager.h"
#include "core/effects/Firework.h"
#include "core/effects/ParticlePresets.h"
#include "core/kit/Kit.h"
#include "core/screen/TransformUtils.h"
#include "engine/scene/Camera.h"
#include "level/results/WinRigs.h"

using TransformUtils::PercentToXY;

ui::Element VictoryAnimationDialog::Layout()
{
    return ui::Stack()
        .Fill()
        .Add(ui::Stack().With<FireworkDisplay>().Bind(fireworks))
        .Add(ui::Stack().With<Rig>(WinRigs::Victory()).Hidden().Bind(victory).At(0, -120))
        .Add(kit::Particles(ParticlePresets::ConfettiRain(Camera::CanvasSize())).Pin({0.5f, 1}))
        .Add(kit::Title("Victory!").FontSize(190).Bind(title));
}

void VictoryAnimationDialog::InAnimationStarted()
{
    BaseDialog::InAnimationStarted();
    // 120 percent lies above the upper edge, so the title is not seen during the fade.
    title->SetPosition(PercentToXY(50, 120));
}

void VictoryAnimationDialog::InAnimationEnded()
{
    BaseDialog::InAnimationEnded();
    fireworks->Launch(0, Ease::Linear);
    AudioManager::Instance->Play(FxType::GAME_VICTORY);
    // The title arrives by 1.1, rests until 2.1 and has left below by 3.1. The rig starts at 0.3
    // and its clip lasts 3.2, so Hide comes just as it ends.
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
