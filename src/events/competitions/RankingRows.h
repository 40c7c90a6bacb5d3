#pragma once

#include "online/backend/Utils.h"
#include "social/leaderboards/LeaderboardsContents.h"

/// A player's line in a competition, with the prize that the place would win.
class RankingRow : public Component {
public:
    using BackendUser = Backend::DataStructures::BackendUser;

    /// Coins for the first three, a user power down to the tenth, and nothing after that.
    enum class Kind { GOLD, ICON, NORMAL };

    static constexpr float HEIGHT = 132;

    explicit RankingRow(Kind kind) : kind(kind) {}

    static Kind KindOf(const BackendUser& user);

protected:
    /// `identity` holds the `nickname`.
    void MountRow(const ui::Element& identity, Sprite scoreIcon);
    void FillRow(const BackendUser& user, int score);
    ui::Element Nickname();

private:
    void FillPrize(int position);

    Kind kind;
    Ref<Node> panel;
    Ref<Text> nickname;
    Ref<Text> positionText;
    Ref<Text> scoreText;
    Ref<Image> rosette;
    Ref<Image> prizeIcon;
    Ref<Text> prizeText;
};

class StarClashRow : public RankingRow {
public:
    using RankingRow::RankingRow;

    void Fill(const BackendUser& user);

private:
    void Build() override;

    Ref<Image> flagImage;
    Ref<Text> country;
};

class HeavenTrialRow : public RankingRow {
public:
    using RankingRow::RankingRow;

    void Fill(const BackendUser& user) { FillRow(user, user.heavenTrialStars); }

private:
    void Build() override { MountRow(Nickname(), "icons/crown"); }
};

using LeaderboardsContents_StarWars = LeaderboardsContentsOf<RankingRow::BackendUser, StarClashRow>;
using LeaderboardsContents_HeavenTrial = LeaderboardsContentsOf<RankingRow::BackendUser, HeavenTrialRow>;

/// Marks the player's own row. An empty group leaves the spinner on.
template <class Contents>
void FillRanking(Contents& contents, std::vector<RankingRow::BackendUser> users)
{
    if (!users.empty()) {
        Backend::Utils::MarkLocalUser(users);
        contents.Fill(std::move(users));
    }
}
