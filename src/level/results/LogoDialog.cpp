/*
 * Plays the logo rig once over the board, with its sounds and a burst, and then closes itself. The
 * timeline starts when the dialog is fully in.
 */
#include "level/results/LogoDialog.h"

#include "core/audio/AudioManager.h"
#include "core/effects/ParticlePresets.h"
#include "core/kit/Kit.h"
#include "level/results/WinRigs.h"

ui::Element LogoDialog::Layout()
{
    return ui::Stack({
        ui::Stack().With<Rig>(WinRigs::Logo()).Hidden().Bind(logo),
        kit::Particles(ParticlePresets::StarBurst(1300)).Bind(burst),
    });
}

void LogoDialog::InAnimationEnded()
{
    BaseDialog::InAnimationEnded();
    // The clip starts at 0.1, so the burst at 0.4 meets the title's landing 0.3 into it, and the
    // swish at 2.5 its shrinking from 2.4. The clip is over at 3.3, before Hide.
    Timeline()
        .At(0.1, [this] { StartAnimation(); })
        .At(0.3, [] { AudioManager::Instance->Play(FxType::GAME_LOGO_WIN); })
        .At(0.4, [this] { burst->Play(); })
        .At(2.5, [] { AudioManager::Instance->Play(FxType::GAME_LEVELINTRO_SWISH2); })
        .At(3.5, [this] { Hide(); });
}

void LogoDialog::StartAnimation()
{
    logo->SetActive(true);
    logo->Play(WinRigs::CLIP);
    AudioManager::Instance->StopMusic({}, true);
}
