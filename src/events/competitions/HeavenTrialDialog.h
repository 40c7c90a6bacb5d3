#pragma once

#include "events/competitions/CompetitionDialog.h"
#include "events/competitions/RankingRows.h"

namespace Backend::DataStructures {
struct HeavenTrialGroupUsers;
}

/// The Heaven Trial: the player's rank, the time left and the group's ranking.
class HeavenTrialDialog : public CompetitionDialog {
    ui::Element Layout() override;
    void OnAwake() override;
    void InAnimationStarted() override;
    void LoadGroup() override;
    void OnGroupReceived(const Backend::DataStructures::HeavenTrialGroupUsers& group);

    Ref<LeaderboardsContents_HeavenTrial> heavenTrialContents;
};
