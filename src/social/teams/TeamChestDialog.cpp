/*
 * Shows how far the team has come towards its chest and what each member has added. OnAwake sets a
 * first text and the countdown from stored data; once the opening animation is over, LoadMembers
 * asks the backend. OnMembersReceived then stores the totals, moves the bar, settles the final
 * text and fills the list.
 */
#include "social/teams/TeamChestDialog.h"

#include "events/common/EventParts.h"
#include "online/backend/API.h"
#include "online/backend/Utils.h"
#include "online/packets/Limits.h"
#include "player/PlayerData.h"
#include "player/time/TimeManager.h"
#include "social/common/Toast.h"

namespace {

using Backend::Limits::TEAM_CHEST_OWN_STARS;

constexpr std::string_view RUNNING_TEXT = "Collect stars to win a Team Chest!";
constexpr std::string_view WON_TEXT = "You made it! Congratulations!";
constexpr std::string_view FINISHED_TEXT = "You didn't make it! Try next time!";
constexpr std::string_view NO_SHARE_TEXT = "You didn't collect 3 stars! Try next time!";
/// The least that the bar shows of any progress.
constexpr float SMALLEST_FRACTION = 0.15f;

} // namespace

void TeamChestUIEntry::Fill(const Wire::BackendUser& member)
{
    ShowPlayer(member, member.nickname.Str());
    // Marks the player's own row and everyone who has collected enough stars for a share.
    Highlight(member.IsMine || member.teamChestStars >= TEAM_CHEST_OWN_STARS);
    starCount->SetText(std::to_string(member.teamChestStars));
}

void TeamChestUIEntry::Build()
{
    MountRow({
        SocialParts::Flag(flagImage, 84),
        NameBlock(),
        kit::Icon("icons/star", 64).Margin({0, 0, -14, 0}),
        kit::Heading("", 50).Name("Stars").Width(84).Bind(starCount),
    });
}

void TeamChestDialog::LoadMembers()
{
    // Forced, so each opening of the dialog asks for fresh numbers.
    leaderboardContents->BeginLoad(true);
    const auto onError = [](Backend::StatusCode) { Toast::Show(Toast::TRY_AGAIN_LATER); };
    const auto onReply = [this](const Wire::TeamChestMembers& reply) {
        if (reply.Succeeded()) {
            OnMembersReceived(reply);
        } else {
            Toast::Show(Toast::TRY_AGAIN_LATER);
        }
    };
    // Both callbacks are tied to the dialog's life, since it may be closed before an answer comes.
    Backend::API::GetTeamChestMembers(WhileAlive(this, onReply), WhileAlive(this, onError));
}

void TeamChestDialog::OnMembersReceived(Wire::TeamChestMembers response)
{
    // PlayerData gets the totals as sent; the limits below apply only to what the dialog shows.
    PlayerData::Instance->SetTeamChestAchievedStars(response.achievedStars);
    PlayerData::Instance->SetTeamChestRequiredStars(response.requiredStars);
    // std::clamp needs its upper bound to be no less than the lower one, so a negative requirement
    // becomes 0.
    const int required = std::max(response.requiredStars, 0);
    // Stars beyond the goal aren't shown: 130 of 100 becomes 100, which also lets the comparison
    // below detect a win.
    const int count = std::clamp(response.achievedStars, 0, required);
    ShowProgress(count, required);

    // Must come before the search for the player's own entry, which goes by this mark.
    Backend::Utils::MarkLocalUser(response.users);
    // Short of the goal, the text from OnAwake stays.
    if (count == required) {
        const auto own = std::ranges::find_if(response.users, &Wire::BackendUser::IsMine);
        // A player absent from the reply gets the winning text, as does one with just enough
        // stars.
        const bool fellShort = own != response.users.end() && own->teamChestStars < TEAM_CHEST_OWN_STARS;
        descriptionText->SetText(fellShort ? NO_SHARE_TEXT : WON_TEXT);
    }
    // Comes last because it moves the users away, and `own` points into them.
    leaderboardContents->Fill(std::move(response.users));
}

ui::Element TeamChestDialog::Layout()
{
    const ui::Element progress = ui::Row({
        kit::Icon("icons/sword_shield", 120),
        kit::Bar().Name("Progress").Height(72).Bind(slider).Bind(sliderText),
        kit::Icon("icons/chest_team", 130),
    });
    const ui::Element members = ui::Stack().Fill().With<LeaderboardsContents_TeamChest>().Bind(leaderboardContents);
    return kit::Window("Team Chest",
                       {
                           EventParts::Header("pictures/header_team_chest", timeText),
                           kit::Heading("", 46).Name("Description").FillWidth().Height(56).Bind(descriptionText),
                           progress.FillWidth().Gap(6),
                           kit::Inset({members}).Padding(10).Height(SocialParts::DialogListHeight(1220)),
                       })
        .Gap(16)
        .Add(CloseButton());
}

void TeamChestDialog::OnAwake()
{
    const PlayerData& player = *PlayerData::Instance;
    // A first guess from stored data; a reply that shows the goal reached replaces it.
    descriptionText->SetText(player.IsTeamChestRunning() && !player.IsTeamChestFinished() ? RUNNING_TEXT
                                                                                          : FINISHED_TEXT);
    EventParts::FollowCountdown(*timeText, TimeManager::NextTeamChestString, TimeManager::OnTeamChestTimeTextChanged);
}

void TeamChestDialog::InAnimationEnded()
{
    BaseDialog::InAnimationEnded();
    // Waits a little longer after the opening, so that the bar's movement starts in full view.
    Timeline().At(0.3, [this] { LoadMembers(); });
}

void TeamChestDialog::ShowProgress(int count, int required)
{
    sliderText->SetText(EventParts::Progress(count, required));
    // Nothing required counts as done, which also avoids dividing by zero.
    const float fraction = required == 0 ? 1 : static_cast<float>(count) / static_cast<float>(required);
    if (fraction > SMALLEST_FRACTION) {
        Animate(slider).Slide(fraction, 1).Eased(Ease::OutBounce);
    } else {
        // Small progress is set without animation and drawn larger than it is: 3 of 100 fills 0.15
        // of the bar, while the text still says 3. Only a count of 0 leaves it empty.
        slider->SetValue(count == 0 ? 0 : SMALLEST_FRACTION);
    }
}
