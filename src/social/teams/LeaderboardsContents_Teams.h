#pragma once

#include "online/backend/API.h"
#include "social/common/RankedRow.h"
#include "social/leaderboards/LeaderboardsContents.h"

/// A row of a list of teams. The row and its button both open the team's details, where the joining is done.
class TeamUIEntry : public RankedRow {
public:
    void Fill(const Wire::Team& team);
    void OpenTeamInfo();

private:
    void Build() override;

    std::string teamID;
    Ref<Text> teamScore;
    Ref<Node> joinButton;
};

/// The best teams, some open ones, or those that a search has found.
class LeaderboardsContents_Teams : public LeaderboardsContentsOf<Wire::Team, TeamUIEntry> {
public:
    explicit LeaderboardsContents_Teams(std::string noResultsText, bool isRanking = false)
        : LeaderboardsContentsOf(std::move(noResultsText)), isRanking(isRanking)
    {}

    /// Otherwise the places are mere numbering.
    const bool isRanking;

    /// Fills the panel with a successful reply, if the panel is still there.
    Backend::API::Completion<Wire::TeamList> Receiver();
};
