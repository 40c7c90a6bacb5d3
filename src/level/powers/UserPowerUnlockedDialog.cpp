/*
 * Announces an unlocked power in a window with its picture, name and description. Initialize fills
 * the empty layout, and the animation hooks then time sound and sparkles to the window's entry and
 * exit.
 */
#include "level/powers/UserPowerUnlockedDialog.h"

#include "core/assets/GlobalAssets.h"
#include "core/audio/AudioManager.h"
#include "core/effects/ParticlePresets.h"
#include "core/kit/Kit.h"
#include "core/motion/Decorations.h"
#include "core/text/Translation.h"
#include "engine/draw/Image.h"
#include "level/powers/UserPowerInfo.h"

ui::Element UserPowerUnlockedDialog::Layout()
{
    return kit::Window(
        "New Power!",
        {
            ui::Stack({
                          kit::Rays(620).At(0, 0),
                          kit::Icon({}, 300).With<FloatingWarpAnimation>().Bind(picture),
                          kit::Particles(ParticlePresets::OnDemand(ParticlePresets::Sparkles(480))).Bind(sparksPS),
                      })
                .Height(400),
            kit::Heading("", 80).FillWidth().Bind(nameText),
            kit::Paragraph("").Height(70).Bind(descText),
            kit::Button(Translation::Get(TranslationId::CONTINUE)).Name("Continue").OnClick(this, [this] { Hide(); }),
        });
}

// Goes by the unlock, not the power, so a value that matches no power shows the wand.
void UserPowerUnlockedDialog::Initialize(NewUserPowerTutorialType type)
{
    const UserPowerInfo& power = UserPowerInfo::Of(type);
    picture->sprite = GlobalAssets::GetUserPowerSprite(power.type);
    nameText->SetText(power.name);
    descText->SetText(power.description);
}

void UserPowerUnlockedDialog::InAnimationStarted()
{
    // Each hook calls the base class first, so the dialog's own handling of that stage still takes
    // place.
    BaseDialog::InAnimationStarted();
    AudioManager::Instance->Play(FxType::DIALOG_FEATURE_SHOW);
    AudioManager::Instance->Play(FxType::SERVER_REWARD);
}

void UserPowerUnlockedDialog::InAnimationEnded()
{
    BaseDialog::InAnimationEnded();
    // These particles are made to play on demand, so they stay still until started here, once the
    // window has finished its entry.
    sparksPS->Play();
}

void UserPowerUnlockedDialog::OutAnimationStarted()
{
    BaseDialog::OutAnimationStarted();
    // Stops the sparkles as the exit begins, not after it.
    sparksPS->Stop();
}
