/*
 * Shows the details of one team and offers to join or leave it. Initialize stores the ID and puts
 * up the spinner, the request goes out when the opening animation ends, and OnTeamInfo fills the
 * fields before they replace the spinner. If the details cannot be had, the dialog closes with a
 * toast. Joining is requested from here, whereas leaving is handed over to TeamConfirmationDialog.
 */
#include "social/teams/TeamInfoDialog.h"

#include "core/assets/GlobalAssets.h"
#include "core/dialogs/DialogManager.h"
#include "level/LevelManager.h"
#include "online/backend/API.h"
#include "online/packets/Limits.h"
#include "player/PlayerData.h"
#include "social/common/SocialParts.h"
#include "social/common/Toast.h"
#include "social/teams/TeamConfirmationDialog.h"
#include "social/teams/TeamMembership.h"

using namespace SocialParts;

namespace {

constexpr float MESSAGE_HEIGHT = 40;

} // namespace

void TeamInfoDialog::Initialize(std::string id)
{
    teamID = std::move(id);
    ToggleLoading(true);
}

ui::Element TeamInfoDialog::Layout()
{
    // The details start hidden and the spinner shown, in one stack, as there is nothing to read
    // before the reply.
    return kit::Window("Team Info", {ui::Stack({Body().Hidden().Bind(wrapper), Spinner().Bind(loading)}).FillWidth()})
        .Add(CloseButton().Bind(exitButton));
}

ui::Element TeamInfoDialog::Body()
{
    const ui::Element identity = ui::Column({
        NameLabel(nameText, 64).Name("Name"),
        Subtitle(membersText).Name("Members").FontSize(44).Height(54),
    });
    return ui::Column(
               {
                   ui::Row({Flag(icon, 190), identity.FillWidth()}).FillWidth().Gap(28),
                   kit::Inset({kit::Paragraph("", 44).Name("Description").Height(170).Ellipsis().Bind(description)}),
                   ui::Grid(2,
                            {
                                Statistic("icons/trophy_gold", "Team Score", scoreText),
                                Statistic("icons/heart_gift", "Lives Given", helpsText),
                                Statistic("icons/quest_levels", "Required Level", levelText),
                            })
                       .Gap(14),
                   kit::Button("Join").Width(440).OnClick(this, &TeamInfoDialog::JoinClicked).Bind(joinButton),
                   kit::Button("Leave", Tone::Red)
                       .Width(440)
                       .OnClick(this, &TeamInfoDialog::LeaveClicked)
                       .Collapsed()
                       .Bind(leaveButton),
               })
        .FillWidth()
        .Gap(24);
}

void TeamInfoDialog::InAnimationEnded()
{
    BaseDialog::InAnimationEnded();
    Backend::API::GetTeamInfo({.requestString = teamID, .requestInt = LevelManager::GetCurrentLevelNumber()},
                              WhileAlive(this, [this](const Wire::Team& team) { OnTeamInfo(team); }),
                              WhileAlive(this, [this](Backend::StatusCode) { OnInfoFailed(); }));
}

// Shows either the spinner or the details, never both. The close button is disabled meanwhile, so
// each way a request can end has to call this with false or hide the dialog, or the player is left
// with the spinner.
void TeamInfoDialog::ToggleLoading(bool toggle)
{
    loading->SetActive(toggle);
    wrapper->SetActive(!toggle);
    exitButton->SetButtonEnabled(!toggle);
}

// The cached ID counts only while the player is in a team.
bool TeamInfoDialog::IsOwnTeam() const
{
    return PlayerData::Instance->IsInTeam() && PlayerData::Instance->CachedTeamID() == teamID;
}

void TeamInfoDialog::OnTeamInfo(const Wire::Team& team)
{
    // A reply that arrives can still be a refusal, which is treated like a failed request.
    if (!team.Succeeded()) {
        OnInfoFailed();
        return;
    }
    scoreText->SetText(std::to_string(team.score));
    helpsText->SetText(std::to_string(team.helps));
    levelText->SetText(std::to_string(team.requiredLevel));
    nameText->SetText(team.teamName.Str());
    icon->sprite = GlobalAssets::GetTeamIcon(team.iconID);
    description->SetText(team.description.Str());
    membersText->SetText(Members(team.memberCount));
    // Join and Leave exclude each other through IsOwnTeam, but both may be missing, for instance
    // when the team cannot be joined. A member of another team may still see Join, and JoinClicked
    // then tells them to leave theirs first.
    joinButton->SetActive(team.canJoin && !IsOwnTeam() && PlayerData::MeetsTeamsLevelRequirements());
    leaveButton->SetActive(IsOwnTeam());
    ToggleLoading(false);
    Rearrange();
}

void TeamInfoDialog::OnInfoFailed()
{
    Hide();
    Toast::Show(Toast::TRY_AGAIN_LATER, MESSAGE_HEIGHT);
}

void TeamInfoDialog::JoinClicked()
{
    if (PlayerData::Instance->IsInTeam()) {
        Toast::Show(IsOwnTeam() ? "You are already in this team!" : "You must leave your current Team first!",
                    MESSAGE_HEIGHT);
        return;
    }
    if (!Toast::CheckOnline()) {
        return;
    }
    ToggleLoading(true);
    // The reference is tested on reply because the dialog may be gone by then. Joined runs outside
    // that test: the backend has already made the player a member, and this has to be stored
    // whether or not the dialog is still there.
    const auto onReply = [dialog = Ref(this)](const Wire::Team& reply) {
        if (dialog) {
            dialog->OnJoinAnswered(reply);
        }
        if (reply.Succeeded()) {
            TeamMembership::Joined(reply);
        }
    };
    // A failure leaves nothing to store, only a dialog to bring back, so this handler is bound to
    // the dialog's life.
    Backend::API::JoinTeam({.requestString = teamID}, onReply, WhileAlive(this, [this](Backend::StatusCode) {
                               Toast::Show("There was an error while joining the team. Please try again");
                               ToggleLoading(false);
                           }));
}

void TeamInfoDialog::OnJoinAnswered(const Wire::Team& reply)
{
    if (reply.Succeeded()) {
        Hide();
        return;
    }
    // The member count on screen is out of date if the team filled up in the meantime, so it is
    // set to the full size.
    if (reply.statusCode == Backend::StatusCode::TEAM_IS_FULL) {
        Toast::Show("This team is full.");
        membersText->SetText(Members(Backend::Limits::TEAM_SIZE));
    }
    ToggleLoading(false);
}

void TeamInfoDialog::LeaveClicked()
{
    // Leave is shown only for the player's own team, so the cached name is the name of the team
    // shown here.
    Hide();
    DialogManager::Show<TeamConfirmationDialog>(TeamConfirmationDialogType::LEAVE_TEAM,
                                                PlayerData::Instance->CachedTeamName());
}
