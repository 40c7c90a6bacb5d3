/*
 * Shows the player's team mates and lets the player give a life to one who asks, or start kicking
 * one. A tap on Give goes from the row up to the list, which sends the request. The reply is
 * matched by user ID, closes that member's request in the stored items and on the row, and sets
 * off the celebration. Kicking goes no further here than a confirmation dialog.
 */
#include "social/teams/LeaderboardsContents_TeamMembers.h"

#include "core/audio/AudioManager.h"
#include "core/dialogs/DialogManager.h"
#include "core/pools/MenuPool.h"
#include "online/backend/API.h"
#include "online/packets/Limits.h"
#include "social/common/Toast.h"
#include "social/lives/SingleCoinAnimation.h"
#include "social/teams/TeamConfirmationDialog.h"

#include <fmt/format.h>

using Backend::Limits::LIVES_PER_REQUEST;

void TeamMemberUIEntry::Fill(const Wire::BackendUser& member)
{
    backendUser = member;
    ShowPlayer(member, member.nickname.Str());
    ShowName(member.nickname.Str(), fmt::format("Helps: {}", member.sentHelps));
    picture->Show(member);
    levelNumber->SetText(std::to_string(member.currentLevel));
    livesText->SetText(SocialParts::LivesReceived(member.receivedHelps));
    livesWrapper->SetActive(member.requestingHelp);
    // A player's own request shows its count but no Give button. This relies on IsMine being
    // marked before the list is filled.
    giveButton->SetActive(member.requestingHelp && !member.IsMine);
    kickButton->SetActive(member.canBeKicked);
    ui::Arrange(GetNode());
}

void TeamMemberUIEntry::ShowLivesReceived(int count)
{
    livesText->SetText(SocialParts::LivesReceived(count));
    livesWrapper->SetActive(true);
    ui::Arrange(GetNode());
}

void TeamMemberUIEntry::CelebrateGift()
{
    // Starting from zero makes the heart pop in afresh with each gift, whatever scale the last
    // animation left.
    heartIcon->SetScale(0);
    Animate(heartIcon).Scale(1, 1).Eased(Ease::OutElastic);
    SocialParts::Bounce(*this, *livesWrapper);
}

void TeamMemberUIEntry::Build()
{
    const ui::Element lives = ui::Stack({
        kit::Icon("icons/heart", 104).Bind(heartIcon),
        kit::Label("", 36).Name("Lives").Size(90, 50).At(0, 4).Bind(livesText),
    });
    MountPlayerRow({
        Portrait(picture),
        NameBlock(),
        lives.Margin({-8, 0, -8, 0}).Bind(livesWrapper),
        kit::SmallButton("Give").Size(156, 100).OnClick(this, &TeamMemberUIEntry::GiveLifeClicked).Bind(giveButton),
        kit::RoundButton("icons/exit", Tone::Red, 80)
            .Name("Kick")
            .OnClick(this, &TeamMemberUIEntry::KickClicked)
            .Bind(kickButton),
        SocialParts::Figure("Level", levelNumber, 96),
    });
}

void TeamMemberUIEntry::KickClicked()
{
    DialogManager::Show<TeamConfirmationDialog>(TeamConfirmationDialogType::KICK_FROM_TEAM, backendUser.nickname.Str(),
                                                backendUser.userID.Str());
}

void TeamMemberUIEntry::GiveLifeClicked()
{
    GetNode().GetInParents<LeaderboardsContents_TeamMembers>()->GiveLife(backendUser.userID.Str(),
                                                                         giveButton->Position());
}

void LeaderboardsContents_TeamMembers::GiveLife(const std::string& userID, Vec2 origin)
{
    if (Toast::CheckOnline()) {
        // The ID and the position are captured by value because the row may show another member by
        // the time the reply comes.
        Backend::API::SendHelp({.userID = userID}, WhileAlive(this, [this, userID, origin](const auto& reply) {
                                   OnLifeGiven(userID, reply, origin);
                               }));
    }
}

void LeaderboardsContents_TeamMembers::OnLifeGiven(const std::string& userID, const Wire::BackendUser& reply,
                                                   Vec2 origin)
{
    // Others filled the request first. The row is closed with the full count, but no gift was
    // made, so there is no heart, sound or coin.
    if (reply.statusCode == Backend::StatusCode::VALUE_IS_FULL) {
        CloseRequest(userID, LIVES_PER_REQUEST);
        Toast::Show("This user already received 5 lives!");
    } else if (reply.Succeeded()) {
        // The fifth life completes the request, and the count starts again.
        if (auto* row = CloseRequest(userID, reply.receivedHelps == 0 ? LIVES_PER_REQUEST : reply.receivedHelps)) {
            row->CelebrateGift();
        }
        // Sound and coin need no row, so they play even when the member has scrolled out of view.
        AudioManager::Instance->Play(FxType::UI_HEART_HIT);
        MenuPool::Instance->Spawn<SingleCoinAnimation>(SingleCoinAnimation::TEMPLATE)->Initialize(origin);
    }
}

// Ends the request in the list's data as well as on the row, so that a row filled from that data
// later offers no Give button. An unknown ID, such as that of a member no longer listed, changes
// nothing and gives null.
TeamMemberUIEntry* LeaderboardsContents_TeamMembers::CloseRequest(const std::string& userID, int livesReceived)
{
    const auto& members = list->Items();
    const auto found = std::ranges::find(members, Backend::Text(userID), &Wire::BackendUser::userID);
    if (found == members.end()) {
        return nullptr;
    }
    // The items are read-only here, so a copy is changed and handed back through Replace.
    Wire::BackendUser member = *found;
    member.requestingHelp = false;
    TeamMemberUIEntry* row = list->Replace(static_cast<int>(found - members.begin()), std::move(member));
    if (row) {
        // Must follow Replace: filling a row with a member who asks for nothing hides the lives,
        // and this brings them back.
        row->ShowLivesReceived(livesReceived);
    }
    return row;
}
