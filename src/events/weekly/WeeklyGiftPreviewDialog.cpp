/*
 * Shows the progress through a week of daily visits and, once the reward is available, opens the
 * gift from the same button. Layout reads the player's state once and picks the texts and the day
 * from it, while ContinueClicked asks again at the click.
 */
#include "events/weekly/WeeklyGiftPreviewDialog.h"

#include "core/dialogs/DialogManager.h"
#include "events/common/EventParts.h"
#include "events/rewards/OpenGiftDialog.h"
#include "events/rewards/TreasureRigs.h"
#include "player/PlayerData.h"

#include <fmt/format.h>

namespace {

constexpr int DAYS = 7;
constexpr const char* NOT_READY_DESCRIPTION = "Come back for 7 days to receive boosters, lives and coins!";
constexpr const char* READY_DESCRIPTION = "Congratulations! You've done it!";

ui::Element FlyingGift()
{
    const ui::Element gift = ui::Stack().Scale(0.85f).Do(
        [](Node& node) { node.Add<Rig>(TreasureRigs::Gift()).Play(TreasureRigs::ANIMATION_IDLE, true); });
    return ui::Stack({EventParts::Glory(600, Tone::Orange), gift}).Height(400);
}

ui::Element WeeklyGiftDayIcon(int day, bool active)
{
    // The last day shows the gift whether or not it is active, so it never gets a number or a
    // check.
    if (day == DAYS) {
        return kit::Icon("icons/gift_purple", 96);
    }
    const ui::Element mark = active ? kit::Icon("icons/check", 54) : kit::Label(std::to_string(day), 48);
    return ui::Stack({mark})
        .Background(kit::FrameOf("round", active ? Tone::Green : Tone::Grey))
        .Size(92)
        .Padding({0, 0, 0, 8});
}

ui::Element Week(int today)
{
    const ui::Element bar = kit::Bar(fmt::format("Day {}", today)).Name("Day").Height(72).Do([today](Node& node) {
        // The cast keeps the division from being done in whole numbers, which would give 0 before
        // day 7. Day 3 fills about 0.43 of the bar.
        node.GetInChildren<Slider>()->SetValue(static_cast<float>(today) / DAYS);
    });
    // Today counts as passed: with today at 3, indices 0 to 2 get a check, which are days 1 to 3.
    const ui::Elements days =
        ui::Repeat(DAYS, [today](int index) { return WeeklyGiftDayIcon(index + 1, index < today); });
    return kit::Inset({ui::Row(days).Gap(10), bar});
}

} // namespace

ui::Element WeeklyGiftPreviewDialog::Layout()
{
    // Without a ready gift, the day shown is one more than the count, so a count of 2 shows day 3.
    // A ready gift shows the full week.
    const bool ready = PlayerData::Instance->WeeklyRewardAvaliable();
    return kit::Window(
        "Weekly Gift",
        {
            FlyingGift(),
            kit::Paragraph(ready ? READY_DESCRIPTION : NOT_READY_DESCRIPTION),
            Week(ready ? DAYS : PlayerData::Instance->WeeklyRewardDaysCount() + 1),
            kit::Button(ready ? "Claim" : "Continue").OnClick(this, &WeeklyGiftPreviewDialog::ContinueClicked),
        });
}

void WeeklyGiftPreviewDialog::ContinueClicked()
{
    Hide();
    // The gift stays available until it is opened, so one that already waits must not be doubled.
    if (PlayerData::Instance->WeeklyRewardAvaliable() && !DialogManager::Instance->Find<OpenGiftDialog>()) {
        DialogManager::Show<OpenGiftDialog>(GiftType::WEEKLY_REWARD);
    }
}
