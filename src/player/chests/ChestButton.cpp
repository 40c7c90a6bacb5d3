/*
 * Builds a chest button and switches it between a progress display and a pulsing, glowing ready
 * state. Build mounts Face, which nests Caption, which asks the subclass for its Progress; these
 * steps bind the references that the other methods use, so Build has to run before them.
 * ToggleReady then swaps the two captions and restarts the motion, while the subclasses only
 * refresh their own progress widgets.
 */
#include "player/chests/ChestButton.h"

#include "core/assets/GlobalAssets.h"
#include "core/effects/ParticlePresets.h"
#include "core/motion/Decorations.h"
#include "core/text/Translation.h"

namespace {

constexpr double PULSE_SECONDS = 1.2;
constexpr float CAPTION_WIDTH = 256;
constexpr float PROGRESS_HEIGHT = 84;

} // namespace

void ChestButton::ToggleReady(bool value)
{
    ready = value;
    kit::SetTone(*background, ready ? Tone::Orange : Tone::Night);
    readyItems->SetActive(ready);
    notReadyItems->SetActive(!ready);

    // The old loop has to stop before the resets, or it would go on writing scale and alpha over
    // them.
    scaleSequence.Kill();
    scaleAnimationWrapper->SetScale(1);
    glowImage->SetAlpha(0);
    if (ready) {
        const Tween swell = Animate(scaleAnimationWrapper).Scale(1, PULSE_SECONDS).Relative();
        const Tween glow = Animate(glowImage).Fade(1, PULSE_SECONDS);
        scaleSequence = Timeline()
                            .At(0, swell.Eased(GlobalAssets::chestButtonAnimationCurve))
                            .At(0, glow.Eased(GlobalAssets::chestButtonGlowAnimationCurve))
                            .Forever();
    }

    // The motion starts only once, so each spell of readiness gets a new one.
    if (floatingWarpAnimation) {
        // Tweens on the icon are stopped before their component goes, and the scale is reset below
        // because they may end mid-swing.
        KillTweens(icon);
        floatingWarpAnimation->Remove();
    }
    icon->SetScale(1);
    // Null while not ready, which is what the check above relies on in the next call.
    floatingWarpAnimation = ready ? &icon->Add<FloatingWarpAnimation>() : nullptr;
}

void ChestButton::PlayBlast()
{
    for (const auto& particles : blastPS) {
        particles->Play();
    }
}

void ChestButton::FadeGlowFast()
{
    Timeline().Then(Animate(glowImage).Fade(1, 0.3)).Then(Animate(glowImage).Fade(0, 0.2));
}

void ChestButton::Build()
{
    // Mounting comes first because it binds the icon, whose parent receives the particles.
    // Progress is virtual, so this could not be done in the base constructor, where the subclass
    // does not exist yet.
    ui::Mount(GetNode(), Face());
    for (Emitter emitter : {ParticlePresets::StarBurst(WIDTH), ParticlePresets::Shockwave(WIDTH)}) {
        blastPS.emplace_back(icon->Parent()->AddChild("Blast").Add<ParticleSystem>(std::move(emitter)));
    }
}

ui::Element ChestButton::Face()
{
    const char* chest =
        chestType == ChestType::LEVEL_CHEST ? GlobalAssets::UI_LEVEL_CHEST : GlobalAssets::UI_STAR_CHEST;
    return ui::Stack({
                         kit::Card({}).Fill().Bind(background),
                         ui::Stack({
                                       ui::Picture("fx/glow")
                                           .Size(320)
                                           .At(0, 0)
                                           .Tint(ParticlePresets::GOLD)
                                           .Additive()
                                           .Bind(glowImage),
                                       kit::Icon(chest, 144).Bind(icon),
                                   })
                             .Size(156)
                             .At(-142, 5),
                         Caption().At(76, 8),
                     })
        .Size(WIDTH, HEIGHT)
        .Bind(scaleAnimationWrapper);
}

// One of the two stacked items shows at a time; the pill starts hidden to match a button that
// starts not ready.
ui::Element ChestButton::Caption()
{
    const auto name = chestType == ChestType::LEVEL_CHEST ? TranslationId::LEVEL_CHEST : TranslationId::STAR_CHEST;
    return ui::Column(
               {
                   kit::Label(Translation::Get(name), 44).Size(CAPTION_WIDTH, 50),
                   ui::Stack({
                                 Progress().Name("Progress").Bind(notReadyItems),
                                 kit::Pill("OPEN", Tone::Green).Name("Ready").Width(200).Hidden().Bind(readyItems),
                             })
                       .Size(CAPTION_WIDTH, PROGRESS_HEIGHT),
               })
        .Gap(0);
}

void ChestButton_Level::UpdateLevelText(int nextOpenLevel)
{
    // The format comes from a translation, so it is checked only at run time; a malformed one
    // makes fmt throw.
    nextLevelText->SetText(fmt::format(fmt::runtime(Translation::Get(TranslationId::REACH_LEVEL_X)), nextOpenLevel));
}

ui::Element ChestButton_Level::Progress()
{
    return ui::Label("", kit::Festive(30))
        .WithMarkup(Markup::Rich)
        .Size(CAPTION_WIDTH, PROGRESS_HEIGHT)
        .Bind(nextLevelText);
}

void ChestButton_Star::UpdateStarCount(int count)
{
    // Stars beyond the maximum are not shown: 27 becomes 20, a full bar. The cast keeps the
    // division from dropping fractions, so 5 of 20 fills 0.25.
    currentCount = std::clamp(count, 0, STARS_MAX_COUNT);
    fillSlider->SetValue(static_cast<float>(currentCount) / STARS_MAX_COUNT);
    starCountText->SetText(fmt::format("{} / {}", currentCount, STARS_MAX_COUNT));
}

ui::Element ChestButton_Star::Progress()
{
    return kit::Bar().Size(CAPTION_WIDTH, 58).Bind(fillSlider).Bind(starCountText);
}
