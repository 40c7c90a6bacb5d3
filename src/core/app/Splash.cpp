/*
 * Builds the title picture and the loading card as element trees for a caller to place, with the
 * spinner animated by a component of its own.
 */
#include "core/app/Splash.h"

#include "core/effects/ParticlePresets.h"
#include "core/kit/Kit.h"

namespace {

/// Turns for ever, at a pace of its own.
class LoadingRotator : public Component {
    void OnCreated() override
    {
        // The turn lasts between 0.8 and 1.2, so two spinners drift apart; linear easing hides the
        // joint between turns.
        Animate().Turn(-360, 1 + Random::Effects().Range(-0.2f, 0.2f)).Eased(Ease::Linear).Forever();
    }
};

} // namespace

ui::Element Splash()
{
    constexpr float LOGO_HEIGHT = 400;
    return ui::Stack({
                         ui::Picture("pictures/splash").Cover().Fill(),
                         ui::Picture("pictures/logo").Width(900).At(0, LOGO_HEIGHT),
                         kit::Particles(ParticlePresets::Sparkles({900, 520})).At(0, LOGO_HEIGHT),
                     })
        .Name("Splash")
        .Fill();
}

ui::Element LoadingLabel()
{
    return kit::Card({kit::Icon("kit/spinner", 84).With<LoadingRotator>(), kit::Label("Loading", 76)})
        .Padding({56, 28, 64, 42})
        .Gap(28);
}
