/*
 * Lays out a row of the events panel as an icon, words and a control under a time plate, with a
 * hidden lock spread over the whole row. SetLocked swaps the lock with the words and controls,
 * while the icon stays. The daily challenge entry fills the control's place with a progress bar
 * and a tick, and its RefreshStatus picks what to show from the player's data. It doesn't touch
 * the lock, so SetLocked has to be called separately.
 */
#include "events/panel/EventPanelItem.h"

#include "core/assets/GlobalAssets.h"
#include "events/common/EventParts.h"
#include "level/QuestManager.h"
#include "player/PlayerData.h"

#include <fmt/format.h>

namespace {

constexpr float HEIGHT = 250;
constexpr float CONTROL_WIDTH = 250;

/// The lock hides the words and controls, and the icon stays where it was.
void KeepRoom(ui::LayoutBox& box)
{
    // Without this, hiding the words or controls would give up their space and the icon would
    // move.
    box.keepsRoom = true;
}

/// The first step is drawn large enough to be seen.
float ShownProgress(float progress)
{
    // Below 1% the bar is empty, and from there up to 20% it is drawn as 20%: 0.005 gives 0, 0.03
    // gives 0.2 and 0.5 stays 0.5.
    return progress < 0.01f ? 0 : std::max(progress, 0.2f);
}

} // namespace

void EventPanelItem::Build()
{
    const ui::Element words = ui::Column({
        kit::Heading(look.title, 52).FillWidth().Align(ui::Anchor::Left),
        kit::Paragraph(look.description, 36)
            .Height(128)
            .Align(ui::Anchor::TopLeft)
            .Name("Description")
            .Bind(description),
    });
    const ui::Element time = kit::Plate({kit::Label("", 38).Fill()}).Size(CONTROL_WIDTH - 20, 60).Padding(16, 0);
    // The lock is added after the row's own children and fills the row, so it covers them when it
    // is shown.
    kit::ListRow({
                     ui::Stack({kit::Icon(look.icon, 180).Bind(icon)}),
                     words.FillWidth().WithBox(KeepRoom).Bind(wordsWrapper),
                     ui::Column({time.Name("Time").Bind(timeFrame).Bind(timeText), control})
                         .Width(CONTROL_WIDTH)
                         .Gap(12)
                         .WithBox(KeepRoom)
                         .Bind(controlWrapper),
                 })
        .Height(HEIGHT)
        .Add(Lock())
        .Build(GetNode());
    // The control arrives as a finished element, so its button can be looked up only after the row
    // is built.
    button = GetNode().GetInChildren<MenuEventsPanelButton>();
}

void EventPanelItem::SetLocked(bool locked)
{
    // The lock's own active flag is the only record of the state, and IsLocked reads it back.
    lockedWrapper->SetActive(locked);
    wordsWrapper->SetActive(!locked);
    controlWrapper->SetActive(!locked);
}

ui::Element EventPanelItem::Lock()
{
    const ui::Element words = ui::Column({
        kit::Label(look.title),
        ui::Label(fmt::format("Unlocks at level {}", look.requiredLevel), kit::LightBody(42)),
    });
    return ui::Row({kit::Icon("icons/padlock", 110), words})
        .Name("Lock")
        .Gap(16)
        .Background("kit/shade", kit::INK.WithAlpha(0.9f))
        .CatchTaps()
        .Fill()
        .Margin({2, 0, 2, 6})
        .At(0, 0)
        .Hidden()
        .Bind(lockedWrapper);
}

// The bar and the tick share one stack and so one place. RefreshStatus finds them by the names
// given here, so a name must be changed in both places.
EventPanelItem_DailyChallenge::EventPanelItem_DailyChallenge()
    : EventPanelItem(
          {"Daily Challenge", "Finish a new task every day to win coins!", "icons/event_daily_challenge",
           PlayerData::DAILY_CHALLENGE_REQUIRED_LEVEL},
          ui::Stack({kit::Bar().Name("Progress"), kit::Icon("icons/tick", 120).Name("Done").Hidden()}).FillWidth())
{}

// Chooses between three states: locked shows neither time, bar nor tick; in progress shows the
// time and the bar; completed shows the tick alone.
void EventPanelItem_DailyChallenge::RefreshStatus()
{
    const PlayerData& player = *PlayerData::Instance;
    const bool unlocked = PlayerData::MeetsDailyChallengeRequirements();
    const bool completed = player.DailyChallengeCompleted();
    Node& bar = *GetNode().Find("Progress");
    ShowTime(unlocked && !completed);
    bar.SetActive(unlocked && !completed);
    GetNode().Find("Done")->SetActive(unlocked && completed);
    // A locked entry keeps the icon and description from its Look, and the quest is not read.
    if (!unlocked) {
        return;
    }
    const QuestType quest = player.DailyChallengeQuestId();
    const int progress = player.DailyChallengeQuestProgress();
    const int required = QuestManager::GetQuestRequiredCount(quest);
    icon->sprite = GlobalAssets::GetQuestIcon(quest);
    // The casts keep the fraction: 3 of 12 gives 0.25, where whole numbers would give 0. The text
    // below shows the true count even when the bar is drawn longer.
    bar.GetInChildren<Slider>()->SetValue(ShownProgress(static_cast<float>(progress) / static_cast<float>(required)));
    bar.GetInChildren<Text>()->SetText(EventParts::Progress(progress, required));
    description->SetText(completed ? "Well done!\n\nA new challenge will be available tomorrow!"
                                   : QuestManager::GetQuestDescription(quest));
}
