#pragma once

#include "core/dialogs/BaseDialog.h"
#include "social/common/RankedRow.h"
#include "social/leaderboards/LeaderboardsContents.h"

/// A member's share of the stars. Those who have earned their part of the chest stand out.
class TeamChestUIEntry : public RankedRow {
public:
    static constexpr float HEIGHT = 136;

    void Fill(const Wire::BackendUser& member);

private:
    void Build() override;

    Ref<Text> starCount;
};

using LeaderboardsContents_TeamChest = LeaderboardsContentsOf<Wire::BackendUser, TeamChestUIEntry>;

/// The team's way towards its chest, and who has collected how many of the stars.
class TeamChestDialog : public BaseDialog {
public:
    TeamChestDialog() : BaseDialog({.inTime = 0.2, .outTime = 0.1, .hidesOnBack = true}) {}

    void LoadMembers();
    void OnMembersReceived(Wire::TeamChestMembers response);

private:
    ui::Element Layout() override;
    void OnAwake() override;
    void InAnimationEnded() override;
    void ShowProgress(int count, int required);

    Ref<LeaderboardsContents_TeamChest> leaderboardContents;
    Ref<Text> timeText;
    Ref<Text> descriptionText;
    Ref<Slider> slider;
    Ref<Text> sliderText;
};
