/*
 * Shows the stages of the event in a row with a countdown above, and follows the event while the
 * dialog is open. Layout builds the window with an empty description, and InAnimationStarted then
 * connects the countdown and the state event that fill in the texts.
 */
#include "events/rush/LevelRushDialog.h"

#include "events/common/EventParts.h"
#include "player/PlayerData.h"
#include "player/time/TimeManager.h"

#include <fmt/format.h>

namespace {

constexpr const char* RUNNING_TEXT = "Pass levels without loosing a life to start levels with boosters!";
constexpr const char* FINISHED_TEXT = "Trophy Rush event will begin soon!";
constexpr float DIMMED = 0.3f;

ui::Element Stage(int index)
{
    // Stages count from 1, so index 0 is stage 1. Just the stage equal to the state is lit: at
    // state 2, stage 1 is dimmed like those still ahead.
    const int stage = index + 1;
    const bool reached = PlayerData::Instance->GetLevelRushState() == stage;
    const ui::Element cup = ui::Stack({ui::Picture(fmt::format("pictures/rush_stage_{}", stage)).Width(224)});
    if (reached) {
        cup.Behind(EventParts::Glory(380, Tone::Orange));
    }
    return ui::Column({cup, kit::Pill(stage == 1 ? "1 win" : fmt::format("{} wins", stage), Tone::Orange)})
        .Name("Stage")
        .Gap(8)
        .Alpha(reached ? 1 : DIMMED);
}

} // namespace

ui::Element LevelRushDialog::Layout()
{
    return kit::Window("Trophy Rush",
                       {
                           EventParts::Header("pictures/header_level_rush", timeText),
                           kit::Paragraph("").Height(120).Name("Description").Bind(descriptionText),
                           kit::Inset({ui::Row(ui::Repeat(PlayerData::MAX_LEVEL_RUSH_STATE, Stage)).Gap(14)}),
                           kit::Button("Continue").OnClick(this, &LevelRushDialog::Hide),
                       })
        .Add(CloseButton());
}

void LevelRushDialog::InAnimationStarted()
{
    BaseDialog::InAnimationStarted();
    EventParts::FollowCountdown(*timeText, TimeManager::NextLevelRushString, TimeManager::OnLevelRushTimeTextChanged);
    PlayerData::OnLevelRushStateChanged.Subscribe(this, &LevelRushDialog::OnLevelRushStateChanged);
    // Called once by hand, so that the description is filled without waiting for a change. It
    // follows FollowCountdown, so that an inactive event's text is written last.
    OnLevelRushStateChanged();
}

void LevelRushDialog::OnLevelRushStateChanged()
{
    const bool active = PlayerData::Instance->IsLevelRushActive();
    descriptionText->SetText(active ? RUNNING_TEXT : FINISHED_TEXT);
    // While the event runs, the time text is left to the countdown. The text used here is
    // TimeManager's, not the constant of the same name above.
    if (!active) {
        timeText->SetText(TimeManager::FINISHED_TEXT);
    }
}
