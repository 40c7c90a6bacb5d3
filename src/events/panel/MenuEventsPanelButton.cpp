/*
 * Turns one colour into the button's whole look: its tone, its sparkles and its endless jump.
 * Build must have run before SetColor, which works on the nodes bound there.
 */
#include "events/panel/MenuEventsPanelButton.h"

#include "core/effects/ParticlePresets.h"
#include "events/common/EventMotions.h"

void MenuEventsPanelButton::SetColor(MenuEventsPanelButtonColor color)
{
    using enum MenuEventsPanelButtonColor;
    // Indexed by the enum's value, so both must keep the same order.
    static constexpr Tone TONES[] = {Tone::Grey, Tone::Green, Tone::Red, Tone::Purple};
    kit::SetTone(*button, TONES[static_cast<int>(color)]);
    // Comes after SetTone so that this sprite replaces the one for the red tone.
    if (color == PINK) {
        button->Get<Image>()->sprite = "kit/button_pink";
    }
    const bool ready = color == GREEN || color == PURPLE;
    greenPS->SetActive(ready);
    ToggleJumpAnimation(ready);
}

void MenuEventsPanelButton::Build()
{
    ui::Stack({face.Bind(button).Bind(buttonText), kit::Particles(ParticlePresets::Sparkles({250, 120})).Bind(greenPS)})
        .Bind(jumpWrapper)
        .Build(GetNode());
}

void MenuEventsPanelButton::ToggleJumpAnimation(bool toggle)
{
    // The running jump is ended first, so repeated calls don't leave two endless jumps on one
    // node.
    EventMotions::Land(jumpSequence, *jumpWrapper);
    if (toggle) {
        jumpSequence = EventMotions::Jump(*this, *jumpWrapper, 0.5, 0.7).Wait(1.3).Delayed(1).Forever();
    }
}
