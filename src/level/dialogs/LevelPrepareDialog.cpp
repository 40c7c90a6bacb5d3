/*
 * Shows the title, goals and boosters of the level to play, and runs a timed video offer beside
 * them. Initialize fills the nodes that the layout methods bind, then decides on the booster
 * introduction, the ad tutorial and the countdown. The seconds left are kept in the static
 * AdTimerTime, so closing the dialog pauses the countdown and a later dialog goes on from there.
 * Play and the video are handled by the base class, which comes back through StartLevel.
 */
#include "level/dialogs/LevelPrepareDialog.h"

#include "core/SortingOrder.h"
#include "core/app/ApplicationManager.h"
#include "core/audio/AudioManager.h"
#include "core/kit/Kit.h"
#include "core/kit/Theme.h"
#include "core/util/Log.h"
#include "engine/draw/Image.h"
#include "level/LevelManager.h"
#include "level/data/LevelImporter.h"
#include "level/objectives/GoalRow.h"
#include "player/PlayerData.h"

namespace {

constexpr int TICKING_SECONDS = 3;
// The dimming lies above the dialog but below the ad button and the tutorial bubble, so these two
// stay bright while the rest is covered.
constexpr int HINT_DIMMING_ORDER = SortingOrder::DIALOGS + 1;
constexpr int HINT_ORDER = SortingOrder::DIALOGS + 2;

} // namespace

LevelPrepareDialog::LevelPrepareDialog()
    : LevelStartDialog({.animation = DialogAnimationType::FADE, .inTime = 0.2, .outTime = 0.05, .hidesOnBack = true},
                       BoosterDialogOpenedFrom::LEVEL_PREPARED_DIALOG)
{}

ui::Element LevelPrepareDialog::Layout()
{
    // The introduction shares a stack with the boosters, so only one of the two should be active
    // at a time. The timer badge is bound twice, as a node to show or hide and as a text to
    // change.
    const ui::Element window =
        kit::Window(kit::Ribbon("").Bind(title),
                    {
                        ui::Column({kit::Heading("Goal"), GoalRow::Area().Bind(goals)}).FillWidth().Gap(14),
                        ui::Stack({Boosters().Bind(normalBoostersPanel), BoostersIntroduction()}).FillWidth(),
                        PlayRow("Play"),
                    });
    window.Add(CloseButton());
    window.Add(PlayWithAdButton()
                   .SortingOrder(HINT_ORDER)
                   .Add(kit::Badge("")
                            .Size(76)
                            .Name("AdTimer")
                            .Hidden()
                            .Bind(adTimer)
                            .Bind(adTimerText)
                            .Pin({1, 1}, {-14, -14})));
    window.Add(AdTutorial());
    return ui::Stack({
                         window.Margin({.bottom = 150}),
                         ui::Picture(Image::Solid())
                             .Tint(kit::DUSK.WithAlpha(0.8f))
                             .Fill()
                             .SortingOrder(HINT_DIMMING_ORDER)
                             .Name("AdTutorial")
                             .Hidden()
                             .Bind(adTutorialBG)
                             .OnClick(this, [this] { ShowAdTutorial(false); }),
                     })
        .Fill();
}

ui::Element LevelPrepareDialog::BoostersIntroduction()
{
    return ui::Row({
                       ui::Stack({kit::Rays(380).At(0, 0), kit::Icon("icons/boosters", 230)}),
                       ui::Column({
                                      kit::Heading("Boosters unlocked!", 54),
                                      kit::Paragraph("Pick some to start with them on the board.", 40),
                                      kit::SmallButton("Got it", Tone::Blue)
                                          .OnClick(this, [this] { ShowBoostersIntroduction(false); }),
                                  })
                           .Width(490)
                           .Gap(8),
                   })
        .Gap(20)
        .Name("BoostersIntroduction")
        .Hidden()
        .Bind(boostersIntroductionPanel);
}

ui::Element LevelPrepareDialog::AdTutorial()
{
    return ui::Column(
               {
                   kit::Bubble({kit::Paragraph("Watch a video and start the level with one of these pairs!", 52)})
                       .Width(760),
                   kit::Icon("icons/pointer_arrow", 130),
               })
        .SortingOrder(HINT_ORDER)
        .Hidden()
        .Bind(adTutorialText)
        .OnClick(this, [this] { ShowAdTutorial(false); })
        .Pin({0.5f, 0}, {0, 190});
}

void LevelPrepareDialog::Initialize()
{
    PlayerData& player = *PlayerData::Instance;
    title->SetText(LevelManager::GetTitleToPlay());
    ShowGoals();
    if (LevelManager::GetCurrentLevelNumber() == LevelManager::BOOSTERS_LEVEL &&
        !player.IsBoostersIntroductionShown()) {
        // Noted as soon as it appears, so closing the dialog without pressing the button does not
        // bring it back.
        player.SetIsBoostersIntroductionShown(true);
        ShowBoostersIntroduction(true);
    }

    // An offer that was withdrawn, or whose seconds are used up, is not made again by a later
    // dialog while these values stand.
    if (AdTimerReached || AdTimerTime <= 0 || !IsAdOfferAllowed()) {
        return;
    }
    ShowAdOffer();
    // The first offer comes with the tutorial and without a countdown. Later ones start the clock
    // at once.
    if (player.PlayWithAdTutorialDisplayed()) {
        StartAdTimer();
    } else {
        player.SetPlayWithAdTutorialDisplayed(true);
        ShowAdTutorial(true);
    }
}

void LevelPrepareDialog::ShowGoals()
{
    // Loading throws before Fill is reached, so a level that cannot be read leaves the goal area
    // unfilled and the dialog still opens.
    try {
        GoalRow::Fill(*goals, LevelImporter::LoadLevelData(LevelManager::GetLevelNumberToPlay()).objectives);
    } catch (const LevelImportError& error) {
        // The game scene tells the player, should they go on.
        Logs::Debug("{}", error.what());
    }
}

void LevelPrepareDialog::ShowBoostersIntroduction(bool shown)
{
    boostersIntroductionPanel->SetActive(shown);
    normalBoostersPanel->SetActive(!shown);
}

void LevelPrepareDialog::ShowAdTutorial(bool shown)
{
    adTutorialBG->SetActive(shown);
    adTutorialText->SetActive(shown);
}

void LevelPrepareDialog::StartAdTimer()
{
    adTimer->SetActive(true);
    adTimerText->SetText(std::to_string(*AdTimerTime));
    adTimerSequence = Timeline().OnComplete([this] { WithdrawAdOffer(); });
    // One tick for each second left: opened with 6 left, it ticks at seconds 1 to 6. The loop ends
    // before the first tick lowers AdTimerTime, so the bound holds still.
    for (int second = 1; second <= AdTimerTime; ++second) {
        adTimerSequence.At(second, [this] { TickAdTimer(); });
    }
}

void LevelPrepareDialog::TickAdTimer()
{
    adTimerText->SetText(std::to_string(--*AdTimerTime));
    // Compared after the decrement, so a count from 10 sounds at seconds 7, 8, 9 and 10, when the
    // badge shows 3, 2, 1 and 0.
    if (AdTimerTime <= TICKING_SECONDS) {
        AudioManager::Instance->Play(FxType::TICK_CLOCK);
    }
}

void LevelPrepareDialog::WithdrawAdOffer()
{
    AdTimerReached = true;
    AudioManager::Instance->Play(FxType::UI_POP_2);
    // Blocked at once, because the button stays active for the 0.6 seconds that it takes to
    // shrink.
    playWithAdButton->interactable = false;
    Animate(playWithAdButton).Scale(0, 0.6).Eased(Ease::InBack).OnComplete([this] {
        playWithAdButton->SetActive(false);
    });
}

void LevelPrepareDialog::StopAdTimer()
{
    adTimerSequence.Kill();
    adTimer->SetActive(false);
}

void LevelPrepareDialog::OutAnimationStarted()
{
    LevelStartDialog::OutAnimationStarted();
    StopAdTimer();
}

void LevelPrepareDialog::PlayWithAdClicked()
{
    // Stopped before the video, or the offer could run out and its button shrink in the meantime.
    // Nothing in this dialog starts the clock again.
    StopAdTimer();
    ShowAdTutorial(false);
    LevelStartDialog::PlayWithAdClicked();
}

void LevelPrepareDialog::StartLevel()
{
    ApplicationManager::Instance->StartGameScene();
}
