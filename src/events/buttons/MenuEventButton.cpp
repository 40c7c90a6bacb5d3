/*
 * Builds the round event buttons and runs their motions. The picture is nested in two nodes:
 * jumpObject takes the jumps, and imageWrapper inside it takes the idle motion, so the two can run
 * together without overwriting each other's position. Toggles first kill the old motion and
 * restore a resting value, which makes repeated calls harmless to the look. Subclasses add layers
 * around the base Build, and the order of mounting decides what lies on top.
 */
#include "events/buttons/MenuEventButton.h"

#include "core/assets/Curves.h"
#include "core/effects/ParticlePresets.h"
#include "core/util/MathUtils.h"
#include "events/common/EventMotions.h"

namespace {

constexpr float DISC_SIZE = 164;
// Shared by the disc and the halo, so that both keep the same centre.
constexpr float DISC_Y = 18;

ui::Element Halo()
{
    return kit::Icon("fx/glow", 330).Tint(kit::ShadesOf(Tone::Yellow).light).At(0, DISC_Y).Hidden();
}

} // namespace

void MenuEventButton::Jump(double delay)
{
    // On the first call the sequence is still empty; later it may be in mid-air, and the new jump
    // must start from rest.
    EventMotions::Land(moveSequence, *jumpObject);
    moveSequence = EventMotions::Jump(*this, *jumpObject).At(0.1, [this] { ps->Play(); }).Delayed(delay);
}

void MenuEventButton::ToggleReadyGlow(bool toggle)
{
    readyGlowImage->SetActive(toggle);
    KillTweens(readyGlowImage);
    // The pulse runs between its starting scale and 1.05. Without the reset, one stopped at 1.04
    // would start again from there and hardly move.
    readyGlowImage->SetScale(1);
    // The tone belongs to the pill around the caption, which is reached as the parent of its text.
    kit::SetTone(*timeText->GetNode().Parent(), toggle ? Tone::Green : Tone::Purple);
    if (toggle) {
        Animate(readyGlowImage).Scale(1.05f, 0.5).Delayed(0.25).BackAndForth().Forever();
    }
}

void MenuEventButton::Build()
{
    const ui::Element picture = ui::Stack({kit::Icon(icon, 138).Bind(imageWrapper)}).Bind(jumpObject);
    // Mounted first to lie behind the disc.
    ui::Mount(GetNode(), Halo().Name("ReadyGlow").Add(kit::Rays(300)).Bind(readyGlowImage));
    ui::Mount(GetNode(), ui::Stack({
                                       picture,
                                       kit::Particles(ParticlePresets::Glints(DISC_SIZE)).Hidden().Bind(shinePS),
                                       kit::Particles(ParticlePresets::StarBurst(340)).Bind(ps),
                                   })
                             .Background("kit/medallion")
                             .Size(DISC_SIZE)
                             .At(0, DISC_Y));
    ui::Mount(GetNode(), kit::Pill(caption).Width(176).At(0, -68).Bind(timeText));
}

void MenuEventButton_StarClash::ShowPosition(int position)
{
    positionFrame->SetActive(position > 0);
    // A position of -3 hides the badge and writes 0, so no negative number is formatted.
    positionText->SetText(MathUtils::GetStringNumber(std::max(position, 0)));
}

void MenuEventButton_StarClash::Build()
{
    // The base comes first so that the badge lies over the medallion.
    MenuEventButton::Build();
    ui::Mount(GetNode(), kit::Badge("").Name("Position").At(62, 70).Bind(positionFrame).Bind(positionText));
}

void MenuEventButton_MedalQuest::OnFirstFrame()
{
    EventMotions::Float(*this, *imageWrapper, 10);
}

void MenuEventButton_WeeklyGift::OnFirstFrame()
{
    EventMotions::Wobble(*this, *imageWrapper);
}

void MenuEventButtonPiggyBank::ToggleJump(bool toggle)
{
    // Landing before the check means that a second call with true replaces the running jumps, and
    // false leaves the icon at rest.
    EventMotions::Land(jumpSequence, *jumpObject);
    if (toggle) {
        jumpSequence = EventMotions::KeepJumping(*this, *jumpObject);
    }
}

void MenuEventButton_OpenEvents::ToggleGlow(bool toggle)
{
    static constexpr float DIMMEST = 0.3f;
    glowImage->SetActive(toggle);
    KillTweens(glowImage);
    // The fade below is relative to the current alpha, so it needs a fixed start: a curve value of
    // 0.5 gives 0.3 + 0.5 = 0.8. Without the reset, each restart would shift the range.
    glowImage->SetAlpha(DIMMEST);
    if (toggle) {
        Animate(glowImage).Fade(1, 3).Relative().Eased(GlobalAssets::chestButtonGlowAnimationCurve).Forever();
    }
}

void MenuEventButton_OpenEvents::Build()
{
    // Mounted before the base, unlike the position badge, to lie behind everything the base
    // builds.
    ui::Mount(GetNode(), Halo().Name("Glow").Add(kit::Rays(300)).Bind(glowImage));
    MenuEventButton::Build();
}

void MenuEventButton_OpenEvents::OnFirstFrame()
{
    EventMotions::Float(*this, *imageWrapper, 12, 1.5);
}
