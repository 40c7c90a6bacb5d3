/*
 * Turns a score into friendly fun points and plays them as one timed sequence: the card pops up,
 * the number counts up with sound and sparks, and the card slides off and is hidden again.
 */
#include "level/results/FriendlyFunLabel.h"

#include "core/audio/AudioManager.h"
#include "core/effects/ParticlePresets.h"
#include "core/kit/Kit.h"
#include "core/screen/TransformUtils.h"
#include "engine/text/Text.h"
#include "online/packets/CompetitionRules.h"

void FriendlyFunLabel::Build()
{
    label = ui::Mount(GetNode(), kit::Card(
                                     {
                                         kit::Icon("icons/event_friendly_fun", 130),
                                         kit::Label("Friendly Fun", 56),
                                         kit::Title("").FontSize(84).Width(190).Name("Points").Bind(pointsText),
                                         kit::Particles(ParticlePresets::StarBurst(600)).Bind(sparks).At(240, 0),
                                     },
                                     Tone::Blue)
                                     .Size(780, 190)
                                     .Name("FriendlyFun")
                                     .Hidden());
}

// Times within the sequence are in seconds and count from after its 0.3 delay.
void FriendlyFunLabel::Play(int score)
{
    constexpr int STEPS = 10;
    const int points = Backend::FriendlyFunPoints(score);
    if (points <= 0) {
        return;
    }
    Node& number = pointsText->GetNode();
    label->SetActive(true);
    label->SetScale(0);
    number.SetScale(0);

    const Sequence sequence = Timeline().Delayed(0.3);
    sequence.At(0, Animate(label).Scale(1, 0.7).Eased(Ease::OutBack));
    // The number grows until 1.8, about when the counting ends, and has settled by 2.8, just
    // before the card leaves at 3.
    sequence.At(0.5, Animate(number).Scale(1.5f, 1.3)).Then(Animate(number).Scale(1, 1).Eased(Ease::OutElastic));
    sequence.At(0.5, [this] {
        AudioManager::Instance->Play(FxType::FRIENDLY_FUN_ADD_POINTS);
        sparks->Play();
    });
    for (int step = 0; step < STEPS; ++step) {
        // Whole-number division rounds down, and the last step would reach only nine tenths, so it
        // shows the exact total instead. For 25 points the steps read 0, 2, 5, 7, 10, 12, 15, 17,
        // 20 and 25.
        const int shown = step == STEPS - 1 ? points : points * step / STEPS;
        sequence.At(0.5 + 0.15 * step, [this, shown] { pointsText->SetText(std::to_string(shown)); });
    }
    sequence.At(3, Animate(label).MoveX(TransformUtils::PercentToX(-50), 0.8).Eased(Ease::InBack));
    sequence.OnComplete([this] { label->SetActive(false); });
}
