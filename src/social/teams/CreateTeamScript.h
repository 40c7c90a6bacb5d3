/*
 * Holds the controls of the form together with the badge and level picked so far, which start at 0
 * and 1.
 */
#pragma once

#include "core/kit/Kit.h"
#include "social/common/Wire.h"

class TextField;

/// The form with which a team is founded.
class CreateTeamScript : public Component {
    void Build() override;
    ui::Element BadgeChooser();
    ui::Element LevelChooser();

    void BrowseFlagClicked();
    // Its signature fits the callback that SelectBadgeDialog::Initialize takes, so it can receive
    // the picked badge.
    void OnBadgeSelected(int iconID);
    void LevelLeftClicked();
    void LevelRightClicked();
    void SelectLevel(int level);
    void CreateTeamClicked();
    void CreateTeam(const Wire::Team& teamRequest);

    Ref<TextField> teamNameInput;
    Ref<TextField> teamDescriptionInput;
    Ref<Image> badgeImage;
    Ref<Text> levelText;
    Ref<Node> createTeamLoading;
    int selectedIconID = 0;
    int selectedTeamLevel = 1;
};
