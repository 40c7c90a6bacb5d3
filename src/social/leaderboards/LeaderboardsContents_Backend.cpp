#include "social/leaderboards/LeaderboardsContents_Backend.h"

#include "online/backend/Utils.h"

void BackendUserUIEntry::Fill(const Wire::BackendUser& user)
{
    backendUser = user;
    ShowPlayer(user, user.nickname.Str());
    levelNumber->SetText(std::to_string(user.currentLevel));
    crownNumber->SetText(std::to_string(user.heavenTrialStarsTotal));
    crowns->SetActive(user.heavenTrialStarsTotal != 0);
}

void BackendUserUIEntry::Build()
{
    MountPlayerRow({
        SocialParts::Flag(flagImage),
        NameBlock(),
        Crowns(crownNumber).Hidden().Bind(crowns),
        SocialParts::Figure("Level", levelNumber),
    });
}

Backend::API::Completion<Wire::BackendUserList> LeaderboardsContents_Backend::Receiver()
{
    return WhileAlive(this, [this](Wire::BackendUserList reply) {
        if (reply.Succeeded()) {
            Backend::Utils::MarkLocalUser(reply.users);
            Fill(std::move(reply.users));
        }
    });
}
