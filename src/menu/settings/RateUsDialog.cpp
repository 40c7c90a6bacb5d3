/*
 * Asks for a rating under a row of five pulsing stars. The stars are decoration and take no taps;
 * the button alone leads to RateClicked, which remembers the tap and closes the dialog.
 */
#include "menu/settings/RateUsDialog.h"

#include "core/app/ApplicationManager.h"
#include "core/effects/ParticlePresets.h"
#include "core/util/PlatformUtils.h"
#include "platform/Host.h"
#include "player/PlayerData.h"

ui::Element RateUsDialog::Layout()
{
    const ui::Element stars = ui::Row(ui::Repeat(5, [this](int index) {
                                  return Star(index);
                              })).Add(kit::Particles(ParticlePresets::Sparkles({680, 150})));
    return kit::Window("Having fun?",
                       {
                           ui::Stack({kit::Icon("pictures/mascot_happy", 360)}).Behind(kit::Rays(560)),
                           kit::Inset({stars}),
                           kit::Paragraph("If you enjoy Tumblix Crush, please take a moment to rate it. Thank you!"),
                           kit::Button("Rate").OnClick(this, &RateUsDialog::RateClicked),
                       })
        .Add(CloseButton());
}

ui::Element RateUsDialog::Star(int index)
{
    return kit::Icon("icons/star", 136).Do([this, index](Node& star) {
        // Each star starts 0.14 seconds after the one before it, so index 2 waits 0.28. They all
        // pulse at the same pace, which keeps the offset and makes a wave run along the row.
        Animate(star).Scale(1.14f, 0.7).Eased(Ease::InOutSine).Delayed(index * 0.14).BackAndForth().Forever();
    });
}

void RateUsDialog::RateClicked()
{
    PlayerData::Instance->SetRateUsAlreadyClicked();
    if (!PlatformUtils::isApple()) {
        platform::Current().device->OpenUrl(ApplicationManager::PLAY_STORE_URL);
    }
    Hide();
}
