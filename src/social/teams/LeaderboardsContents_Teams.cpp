/*
 * Fills rows with teams and turns a backend reply into the list's contents. A tap on a row or on
 * its button leads to the same details dialog, by the team ID kept from the last Fill.
 */
#include "social/teams/LeaderboardsContents_Teams.h"

#include "core/assets/GlobalAssets.h"
#include "core/dialogs/DialogManager.h"
#include "player/PlayerData.h"
#include "social/teams/TeamInfoDialog.h"

void TeamUIEntry::Fill(const Wire::Team& team)
{
    teamID = team.teamID.Str();
    joinButton->SetActive(team.canJoin);
    ShowName(team.teamName.Str(), SocialParts::Members(team.memberCount));
    // The row must sit beneath a LeaderboardsContents_Teams, which decides how places are shown.
    ShowPlace(team.position, GetNode().GetInParents<LeaderboardsContents_Teams>()->isRanking);
    flagImage->sprite = GlobalAssets::GetTeamIcon(team.iconID);
    teamScore->SetText(std::to_string(team.score));
    ui::Arrange(GetNode());
}

void TeamUIEntry::OpenTeamInfo()
{
    DialogManager::Show<TeamInfoDialog>(teamID);
}

void TeamUIEntry::Build()
{
    const Action open = [this] { OpenTeamInfo(); };
    MountRow(
        {
            SocialParts::Flag(flagImage),
            NameBlock(),
            kit::SmallButton("Join").Size(180, 100).OnClick(this, open).Bind(joinButton),
            SocialParts::Figure("Score", teamScore, 140),
        },
        open);
}

Backend::API::Completion<Wire::TeamList> LeaderboardsContents_Teams::Receiver()
{
    return WhileAlive(this, [this](Wire::TeamList reply) {
        if (!reply.Succeeded()) {
            return;
        }
        for (Wire::Team& team : reply.teams) {
            // Membership is checked once, when the reply arrives: a player already in a team gets
            // no Join button, even for teams the server calls open.
            team.canJoin = team.canJoin && !PlayerData::Instance->IsInTeam();
        }
        Fill(std::move(reply.teams));
    });
}
