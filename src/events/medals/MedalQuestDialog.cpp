/*
 * Shows the medal count, the prizes and the state of the quest, and lets a finished quest be
 * claimed. Initialize writes through references that Layout binds, so the layout must exist by
 * then. It also stores whether a reward is waiting, and the later steps use that stored answer for
 * the text, the particles and the button. State changes during the dialog's life arrive through
 * OnMedalQuestStateChanged.
 */
#include "events/medals/MedalQuestDialog.h"

#include "core/assets/GlobalAssets.h"
#include "core/audio/AudioManager.h"
#include "events/MenuEventManager.h"
#include "events/common/EventMotions.h"
#include "events/common/EventParts.h"
#include "player/PlayerData.h"
#include "player/time/TimeManager.h"

#include <fmt/format.h>

namespace {

constexpr const char* NOT_READY_DESCRIPTION = "Complete levels to earn medals!";
constexpr const char* READY_DESCRIPTION = "Congratulations! You made it!";
constexpr const char* DIDNT_WIN_DESCRIPTION = "Aww. You didn't make it. Try next time!";
/// The first medals are drawn as this many, so that the bar can be seen to have started.
constexpr int SHORTEST_BAR = 3;

ui::Element Prize(RewardType type, int count)
{
    return kit::Counted(GlobalAssets::GetRewardIcon(type), fmt::format("x{}", count), 140).Name("Prize");
}

// Reads the four rewards while the layout is built, so the row does not follow later changes.
ui::Element Prizes()
{
    const PlayerData& player = *PlayerData::Instance;
    return ui::Row({
                       Prize(player.MedalQuestReward1(), player.MedalQuestReward1Count()),
                       Prize(player.MedalQuestReward2(), player.MedalQuestReward2Count()),
                       Prize(player.MedalQuestReward3(), player.MedalQuestReward3Count()),
                       Prize(player.MedalQuestReward4(), player.MedalQuestReward4Count()),
                   })
        .Gap(38)
        .Margin({0, 0, 14, 14});
}

} // namespace

void MedalQuestDialog::Initialize()
{
    static constexpr int GOAL = PlayerData::MEDAL_QUEST_GOAL;
    const PlayerData& player = *PlayerData::Instance;
    // Kept for the whole stay of the dialog, so the button's label and what its click does can't
    // disagree if the player's state changes meanwhile.
    isRewardAvailable = player.IsMedalQuestRewardAvailable();
    // A claimed reward counts as won too, so the bar stays full after claiming; otherwise the
    // current medal count is used.
    const bool won = isRewardAvailable || player.WasPreviousMedalQuestRewardClaimed();
    const int medals = won ? GOAL : player.GetMedalQuestMedalCount();
    // If the goal were 20, then 0 medals would give 0, 1 medal would be drawn as 3 / 20 = 0.15 and
    // 12 as 0.6. The text below still shows the real count.
    progressSlider->SetValue(medals > 0 ? static_cast<float>(std::max(medals, SHORTEST_BAR)) / GOAL : 0);
    progressText->SetText(EventParts::Progress(medals, GOAL));
    buttonText->SetText(isRewardAvailable ? "Claim" : "Continue");
    if (isRewardAvailable) {
        AudioManager::Instance->Play(FxType::MEDAL_QUEST_DIALOG_SHOW);
    }
}

ui::Element MedalQuestDialog::Layout()
{
    const ui::Element medal =
        ui::Stack({EventParts::Glory(480, Tone::Orange), kit::Icon("icons/medal", 270).Bind(medalIcon)});
    return kit::Window("Medal Quest",
                       {
                           medal.Height(290),
                           kit::Countdown().Name("Time").Bind(timeText),
                           kit::Paragraph("").Height(60).Name("Description").Bind(descriptionText),
                           kit::Bar().Height(72).Name("Progress").Bind(progressSlider).Bind(progressText),
                           kit::Inset({kit::Heading("Prizes", 48), Prizes()}),
                           kit::Button("Continue").Bind(buttonText).OnClick(this, &MedalQuestDialog::ContinueClicked),
                           EventParts::Blast(1000).Bind(rewardPS),
                       })
        .Gap(26);
}

void MedalQuestDialog::InAnimationStarted()
{
    BaseDialog::InAnimationStarted();
    // Comes before the state handler is called, because that handler may replace the countdown
    // with the finished text.
    EventParts::FollowCountdown(*timeText, TimeManager::NextMedalQuestString, TimeManager::OnMedalQuestTimeTextChanged);
    PlayerData::OnMedalQuestStateChanged.Subscribe(this, &MedalQuestDialog::OnMedalQuestStateChanged);
    // The event reports only later changes, so the first state is applied by hand.
    OnMedalQuestStateChanged();
}

void MedalQuestDialog::InAnimationEnded()
{
    BaseDialog::InAnimationEnded();
    // Starts only after the opening animation, so the two do not move the medal at once.
    EventMotions::Float(*this, *medalIcon, 25);
    if (isRewardAvailable) {
        EventParts::PlayAll(*rewardPS);
    }
}

void MedalQuestDialog::OnMedalQuestStateChanged()
{
    const bool active = PlayerData::Instance->IsMedalQuestActive();
    // A quest that is over without a claimed reward counts as missed. This matters only when no
    // reward is waiting, as the next check deals with that case first.
    const bool missed = !active && !PlayerData::Instance->WasPreviousMedalQuestRewardClaimed();
    if (isRewardAvailable) {
        descriptionText->SetText(READY_DESCRIPTION);
    } else {
        // An active quest, or one whose reward was already claimed, gets the invitation to earn
        // medals.
        descriptionText->SetText(missed ? DIDNT_WIN_DESCRIPTION : NOT_READY_DESCRIPTION);
    }
    // With a reward waiting there is nothing left to count down to, even while the quest is still
    // active.
    if (isRewardAvailable || !active) {
        timeText->SetText(TimeManager::FINISHED_TEXT);
    }
}

void MedalQuestDialog::ContinueClicked()
{
    Hide();
    // Uses the state stored on opening: "Claim" finishes the event, while "Continue" just closes
    // the dialog.
    if (isRewardAvailable) {
        MenuEventManager::Instance->FinishMedalQuestEvent();
    }
}
