/*
 * Shows the score as a bar and lights a star as the fill passes each threshold. `SetFill` drives
 * both, and each star keeps its own lit state, which `CountLitStars` reads back. Stars stay lit
 * until `SwitchStarsOff`, even if the fill drops.
 */
#include "level/hud/ScorePanel.h"

#include "core/audio/AudioManager.h"
#include "core/effects/ParticlePresets.h"
#include "core/widgets/Widgets.h"
#include "engine/text/Text.h"
#include "level/hud/Hud.h"

void GameProgressStar::Build()
{
    ui::Mount(GetNode(), ui::Stack({
                             kit::Icon("icons/star_empty", 92).Bind(bg),
                             kit::Icon("icons/star", 96).Scale(0).Bind(front),
                             kit::Particles(ParticlePresets::StarBurst(300)).Bind(starsPS),
                         }));
}

void GameProgressStar::Activate()
{
    // Set before the 0.3 second pop, so the star counts as lit at once and the next `SetFill` does
    // not start it again.
    active = true;
    starsPS->Play();
    AudioManager::Instance->Play(FxType::GAME_STAR_ACHIEVED, FxPlayMode::FRAME, 0.5f);
    bg->SetActive(false);
    sequence = Timeline()
                   .Then(Animate(front).Scale(1.5f, 0.2).Eased(Ease::OutBack))
                   .Then(Animate(front).Scale(1, 0.1).Eased(Ease::Linear));
}

void GameProgressStar::Deactivate()
{
    active = false;
    // A pop still running would scale the star up again after it was put out.
    sequence.Kill();
    bg->SetActive(true);
    front->SetScale(0);
}

void ScorePanel::Build()
{
    const auto star = [this](int index) {
        // The index ties each star, in row order, to the threshold of the same index.
        return ui::Stack().Size(96).With<GameProgressStar>().Bind(progressStars[index]);
    };
    ui::Mount(GetNode(), Hud::TopPanel(Hud::PanelTitle("").Name("LevelName").Bind(title), Hud::SIDE_PANEL_X,
                                       {Hud::SIDE_PANEL_WIDTH, Hud::PANEL_HEIGHT}, Tone::Purple)
                             .Name("ScorePanel")
                             .Add(kit::Bar().Size(292, 48).With<OptimizedSlider>().Bind(starsProgress).At(0, -46))
                             .Add(ui::Row(ui::Repeat(static_cast<int>(progressStars.size()), star)).Gap(2).At(0, 34)));
}

void ScorePanel::SetTitle(const std::string& text)
{
    title->SetText(text);
}

void ScorePanel::SetFill(float fill, bool immediate)
{
    starsProgress->SetValue(fill, immediate);
    for (std::size_t i = 0; i < progressStars.size(); ++i) {
        // The comparison is strict. A jump from empty to 0.7 lights the first two stars in one
        // call, as 0.7 is above 0.271 and 0.66 but not 0.872. `immediate` affects only the bar.
        if (fill > STAR_THRESHOLDS[i] && !progressStars[i]->Active()) {
            progressStars[i]->Activate();
        }
    }
}

void ScorePanel::SwitchStarsOff()
{
    for (const auto& star : progressStars) {
        star->Deactivate();
    }
}

int ScorePanel::CountLitStars() const
{
    return static_cast<int>(std::ranges::count_if(progressStars, [](const auto& star) { return star->Active(); }));
}
