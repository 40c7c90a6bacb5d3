#pragma once

#include "online/backend/API.h"
#include "social/common/RankedRow.h"
#include "social/leaderboards/LeaderboardsContents.h"

/// A row of the world's or a country's ranking.
class BackendUserUIEntry : public PlayerRow {
public:
    void Fill(const Wire::BackendUser& user);

private:
    void Build() override;

    Ref<Text> levelNumber;
    Ref<Node> crowns;
    Ref<Text> crownNumber;
};

/// The best players of the world, or of one country.
class LeaderboardsContents_Backend : public LeaderboardsContentsOf<Wire::BackendUser, BackendUserUIEntry> {
public:
    LeaderboardsContents_Backend() : LeaderboardsContentsOf("Nobody is ranked here yet.\nBe the first!") {}

    /// Fills the panel with a successful reply, if the panel is still there.
    Backend::API::Completion<Wire::BackendUserList> Receiver();
};
