#pragma once

#include "events/competitions/CompetitionDialog.h"
#include "events/competitions/RankingRows.h"

namespace Backend::DataStructures {
struct StarClashGroupUsers;
}

/// The star clash: the player's place, the time left and the group's ranking.
class StarWarsDialog : public CompetitionDialog {
    ui::Element Layout() override;
    void OnAwake() override;
    void InAnimationStarted() override;
    void LoadGroup() override;
    void OnGroupReceived(const Backend::DataStructures::StarClashGroupUsers& group);

    Ref<LeaderboardsContents_StarWars> starWarsContents;
};
