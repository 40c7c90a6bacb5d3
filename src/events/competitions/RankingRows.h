/*
 * Defines the rows and list types of two competitions. A concrete row chooses its identity block
 * and icon in Build and its score in Fill, while the shared base lays out the row and works out
 * the prize from the place. The aliases join a row type to the common leaderboard list, and
 * FillRanking passes a received group to such a list.
 */
#pragma once

#include "online/backend/Utils.h"
#include "social/common/RankedRow.h"
#include "social/leaderboards/LeaderboardsContents.h"

/// A player's line in a competition, with the prize that the place would win.
class RankingRow : public RankedRow {
public:
    static constexpr float HEIGHT = 136;

protected:
    void MountRankingRow(const ui::Element& identity, Sprite scoreIcon);
    void ShowStanding(const Wire::BackendUser& user, int score);

private:
    Ref<Image> prizeIcon;
    Ref<Text> prizeText;
    Ref<Text> scoreText;
};

class StarClashRow : public RankingRow {
public:
    void Fill(const Wire::BackendUser& user) { ShowStanding(user, user.starClashStars); }

private:
    void Build() override { MountRankingRow(NameBlockWithFlag(), "icons/star"); }
};

class HeavenTrialRow : public RankingRow {
public:
    void Fill(const Wire::BackendUser& user) { ShowStanding(user, user.heavenTrialStars); }

private:
    void Build() override { MountRankingRow(NameLine(), "icons/crown"); }
};

using LeaderboardsContents_StarWars = LeaderboardsContentsOf<Wire::BackendUser, StarClashRow>;
using LeaderboardsContents_HeavenTrial = LeaderboardsContentsOf<Wire::BackendUser, HeavenTrialRow>;

/// Marks the player's own row. An empty group leaves the spinner on.
template <class Contents>
void FillRanking(Contents& contents, std::vector<Wire::BackendUser> users)
{
    // The parameter is this function's own copy, so marking leaves the caller's group unchanged.
    // Marking must come before the move, after which the vector's contents can't be relied on.
    if (!users.empty()) {
        Backend::Utils::MarkLocalUser(users);
        contents.Fill(std::move(users));
    }
}
