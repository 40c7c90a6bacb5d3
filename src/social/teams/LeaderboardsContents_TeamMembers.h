#pragma once

#include "social/common/ProfilePicture.h"
#include "social/common/RankedRow.h"
#include "social/leaderboards/LeaderboardsContents.h"

/// A member of the player's team, who may be asking for lives and whom the leader may kick.
class TeamMemberUIEntry : public PlayerRow {
public:
    void Fill(const Wire::BackendUser& member);
    /// Keeps the count in view although the request is over for this player.
    void ShowLivesReceived(int count);
    void CelebrateGift();

private:
    void Build() override;
    void KickClicked();
    void GiveLifeClicked();

    Ref<ProfilePicture> picture;
    Ref<Text> levelNumber;
    Ref<Node> livesWrapper;
    Ref<Text> livesText;
    Ref<Node> heartIcon;
    Ref<Node> giveButton;
    Ref<Node> kickButton;
};

/// The members of the player's team.
class LeaderboardsContents_TeamMembers : public LeaderboardsContentsOf<Wire::BackendUser, TeamMemberUIEntry> {
public:
    LeaderboardsContents_TeamMembers() : LeaderboardsContentsOf("There is nobody here.") {}

    /// The reply goes to whichever row shows that member by then. The coin flies from `origin`, a point of the world.
    void GiveLife(const std::string& userID, Vec2 origin);

private:
    void OnLifeGiven(const std::string& userID, const Wire::BackendUser& reply, Vec2 origin);
    /// Returns the member's row, if it is on screen.
    TeamMemberUIEntry* CloseRequest(const std::string& userID, int livesReceived);
};
