/*
 * Slides a panel in, flies the level's stars to it one by one and credits each as it arrives. Play
 * builds the whole run as one sequence, star flights included, so that a touch can complete it at
 * any moment with its credits and the final callback. The count itself is kept in PlayerData, and
 * the panel shows what is there.
 */
#include "level/results/PiggyBankPanel.h"

#include "core/assets/Curves.h"
#include "core/audio/AudioManager.h"
#include "core/effects/ParticlePresets.h"
#include "core/input/Controls.h"
#include "core/kit/Kit.h"
#include "core/screen/TransformUtils.h"
#include "engine/text/Text.h"
#include "level/results/LevelCompletedDialog.h"
#include "platform/Host.h"
#include "platform/Preferences.h"
#include "player/PlayerData.h"

namespace {

constexpr double STAR_INTERVAL = 0.5;

bool IsFull()
{
    // A count beyond the requirement is full as well.
    return PlayerData::Instance->PiggyBankStars() >= PlayerData::Instance->GetPiggyBankRequiredStars();
}

} // namespace

void PiggyBankPanel::Build()
{
    // The pig's icon is 210 in a box only 110 high, so it overhangs the card instead of stretching
    // it.
    piggyBankPanel = ui::Mount(
        GetNode(), ui::Stack({
                                 kit::Card(
                                     {
                                         ui::Stack({kit::Icon("pictures/piggy", 210).Bind(piggyIcon)}).Size(200, 110),
                                         kit::Icon("icons/star", 84),
                                         kit::Label("", 64).Width(240).Name("Count").Bind(piggyBankText),
                                     },
                                     Tone::Purple)
                                     .Size(660, 160)
                                     .Bind(card),
                             })
                       .Name("PiggyBank")
                       .Hidden());
}

void PiggyBankPanel::Update()
{
    if (Controls::Instance->touchDown && piggyBankSequence.IsPlaying()) {
        // Completing with true also runs the callbacks still to come, so no star goes uncredited
        // and onFinished is called.
        piggyBankSequence.Complete(true);
    }
}

void PiggyBankPanel::Play(const std::vector<Vec2>& sources, Action onFinished)
{
    const float offScreen = TransformUtils::PercentToX(-50);
    // Filled in before the panel shows, as the label is built empty.
    ShowCount();
    piggyBankPanel->SetActive(true);
    TransformUtils::SetPercentX(*piggyBankPanel, 150);

    // For three stars the flights start at 1, 1.5 and 2, the panel leaves at 4.8 and onFinished
    // runs at 5.8, all counted after the delay of 1. Without stars the panel still comes and goes,
    // and onFinished runs at 4.3.
    piggyBankSequence = Timeline().Delayed(1);
    piggyBankSequence.At(0, Animate(piggyBankPanel).LocalMove({}, 0.8).Eased(Ease::OutBack));
    double time = 1;
    for (const Vec2& source : sources) {
        ScheduleStar(source, time);
        time += STAR_INTERVAL;
    }
    piggyBankSequence.At(time + 2.3, Animate(piggyBankPanel).MoveX(offScreen, 0.8).Eased(Ease::InBack));
    piggyBankSequence.At(time + 3.3, [this] { piggyBankPanel->SetActive(false); });
    piggyBankSequence.At(time + 3.3, std::move(onFinished));
}

void PiggyBankPanel::ScheduleStar(Vec2 source, double time)
{
    // Mounted beside the panel and not in it, so the star does not slide along. Local zero is
    // where the panel comes to rest, which makes it the target of the flight.
    Node& star = ui::Mount(
        GetNode(),
        ui::Stack({kit::Particles(ParticlePresets::SparkleTrail(160)), kit::Icon("icons/star", 190)}).Hidden());
    star.SetPosition(source);
    piggyBankSequence
        .At(time,
            [&star] {
                star.SetActive(true);
                AudioManager::Instance->Play(FxType::PIGGY_BANK_STAR_DROP);
            })
        .At(time, Animate(star).Scale(0.5f, 0.7).Eased(Ease::OutSine))
        .At(time, Animate(star).LocalMove({}, 1).Eased(Ease::InBack))
        .At(time + 1, [this, &star] { Credit(star); });
}

void PiggyBankPanel::Credit(Node& star)
{
    PlayerData& player = *PlayerData::Instance;
    // With 19 of 20 and two stars to come, the first fills the bank and sets the flag; the second
    // finds it full and adds nothing.
    if (!IsFull()) {
        player.SetPiggyBankStars(player.PiggyBankStars() + 1);
        if (IsFull()) {
            LevelCompletedDialog::piggyBankJustCompleted = true;
        }
        // The win is saved already, so a star that the player has seen land must not wait for the menu.
        platform::Current().preferences->Save();
    }
    ShowCount();
    Bounce(*card, 0);
    // Checked again after the credit, so the star that fills the bank also flies off, to the left
    // or right at even odds. Otherwise the star vanishes into the pig.
    if (IsFull()) {
        Random& random = Random::Effects();
        const float side = random.Value() < 0.5f ? -50 : 150;
        AudioManager::Instance->Play(FxType::PIGGY_BANK_2);
        Animate(star).Move(TransformUtils::PercentToXY(side, random.Range(30.0f, 80.0f)), 0.7).Eased(Ease::OutCirc);
    } else {
        star.SetActive(false);
        AudioManager::Instance->Play(FxType::EMERALD_FLY_2);
        Bounce(*piggyIcon, 0.1);
    }
}

void PiggyBankPanel::ShowCount()
{
    PlayerData& player = *PlayerData::Instance;
    piggyBankText->SetText(
        IsFull() ? "FULL!" : fmt::format("{} / {}", player.PiggyBankStars(), player.GetPiggyBankRequiredStars()));
}

void PiggyBankPanel::Bounce(Node& part, double delay)
{
    // Stars arrive 0.5 apart but a bounce lasts up to 0.7. The old one is finished first, so that
    // two relative movements do not add up on the same part.
    CompleteTweens(&part);
    Animate(part).ScaleX(1, 0.5).Relative().Eased(GlobalAssets::eventIconScaleCurve).Delayed(delay);
    Animate(part).LocalMoveY(1, 0.7).Relative().Eased(GlobalAssets::eventIconMoveCurve).Delayed(delay);
}
