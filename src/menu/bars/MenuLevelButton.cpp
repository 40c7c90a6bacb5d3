/*
 * Shows which level or stage comes next and plays the press that reveals it. Build hangs the whole
 * button under one wrapper, which Animate squashes and lets spring back; at the turning point
 * Release fires the sound, the two bursts and the new caption. A caller can put up the previous
 * title first, so that the number is seen to change during the press.
 */
#include "menu/bars/MenuLevelButton.h"

#include "core/audio/AudioManager.h"
#include "core/effects/ParticlePresets.h"
#include "core/kit/Toned.h"
#include "core/motion/Decorations.h"
#include "core/motion/Motions.h"
#include "level/LevelManager.h"
#include "player/PlayerData.h"

#include <fmt/core.h>

namespace {

std::string TitleOf(int levelsAgo)
{
    // Stages stop at 0 and levels at 1, so on level 1 the previous title is still "Level 1"; on
    // level 12 it is "Level 11".
    const PlayerData& player = *PlayerData::Instance;
    if (player.IsInHeavenTrial()) {
        return fmt::format("Challenge {}", std::max(player.HeavenTrialStageNumber() - levelsAgo, 0));
    }
    return fmt::format("Level {}", std::max(LevelManager::GetCurrentLevelNumber() - levelsAgo, 1));
}

} // namespace

void MenuLevelButton::ShowCurrentLevel()
{
    levelText->SetText(TitleOf(0));
}

void MenuLevelButton::ShowPreviousLevel()
{
    levelText->SetText(TitleOf(1));
}

void MenuLevelButton::ToggleHeavenTrial(bool inTrial)
{
    kit::SetTone(*face, inTrial ? Tone::Yellow : Tone::Green);
    heavenTrialWrapper->SetActive(inTrial);
    // The caption asks PlayerData whether the trial is on, not inTrial, so the player's state has
    // to be up to date before this call.
    ShowCurrentLevel();
}

void MenuLevelButton::Animate()
{
    // The class's own Animate hides the inherited one, hence the qualified call. Going down takes
    // 0.4 seconds, coming up another 0.1.
    const Animator press = Component::Animate(wrapper);
    Timeline()
        .At(0, press.ScaleY(0.5f, 0.4))
        .At(0, press.LocalMoveY(-50, 0.4))
        .At(0.4, press.Scale(1.0f, 0.1))
        .At(0.4, press.LocalMove({}, 0.1))
        .At(0.4, [this] { Release(); });
}

void MenuLevelButton::Build()
{
    const ui::Element words = kit::ButtonLabel("", Tone::Green, 124).Name("LevelText").Fill().Bind(levelText);
    const ui::Element cup = kit::Icon("icons/trophy_gold", 150).Name("Trophy").Rotate(-10).Bind(trophyJumpWrapper);
    const ui::Element button = ui::Stack({
        kit::Toned(ui::Stack({words}), "button", Tone::Green)
            .BorderScale(1.4f)
            .Fill()
            .Padding({56, 0, 56, 30})
            .Bind(face)
            .With<FloatingWarpAnimation>(2.4f, 2.4f),
        HeavenTrialTags().Dock(ui::Anchor::Top, {0, 62}).Hidden().Bind(heavenTrialWrapper),
        cup.Pin(ui::Anchor::TopRight, {-24, -6}).Hidden(),
    });
    // The bursts hang beside the wrapper, not in it, so the press does not squash them.
    ui::Mount(GetNode(), kit::Particles(ParticlePresets::SparkBurst(1100)).Bind(outerPS));
    ui::Mount(GetNode(), button.Fill().Bind(wrapper));
    ui::Mount(GetNode(), kit::Particles(ParticlePresets::StarBurst(900)).Bind(starsPS));
}

ui::Element MenuLevelButton::HeavenTrialTags()
{
    const auto tag = [](const char* icon, const char* name, float width, Ref<Text>& text) {
        return kit::Plate({kit::Icon(icon, 60), kit::Label("", 42).Name(name).Width(width).Bind(text)}).Padding(18, 4);
    };
    return ui::Row({
                       tag("icons/crown", "HeavenTrialRank", 80, heavenTrialRankText),
                       tag("icons/stopwatch", "HeavenTrialDays", 160, heavenTrialDaysText),
                   })
        .Gap(14);
}

void MenuLevelButton::Release()
{
    AudioManager::Instance->Play(FxType::UI_LEVELBUTTON);
    starsPS->Play();
    outerPS->Play();
    ShowCurrentLevel();
    // The cup joins in only if it has been switched on since Build, which leaves it hidden.
    if (trophyJumpWrapper->IsActiveSelf()) {
        Motions::Jump(*this, *trophyJumpWrapper, 0.5, 0.7).Delayed(0.1);
    }
}
