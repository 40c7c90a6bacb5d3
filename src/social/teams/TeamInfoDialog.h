/*
 * Declares the dialog that loads a single team by its ID and lets the player join or leave it.
 */
#pragma once

#include "core/dialogs/BaseDialog.h"
#include "social/common/Wire.h"

/// A team's details, and the way into it or out of it.
class TeamInfoDialog : public BaseDialog {
public:
    TeamInfoDialog() : BaseDialog({.inTime = 0.2, .outTime = 0.1}) {}

    // Has to be called before the opening animation ends, since that is when the ID is sent.
    void Initialize(std::string id);

private:
    ui::Element Layout() override;
    ui::Element Body();
    void InAnimationEnded() override;
    void ToggleLoading(bool toggle);
    bool IsOwnTeam() const;

    void OnTeamInfo(const Wire::Team& team);
    void OnInfoFailed();
    void JoinClicked();
    void OnJoinAnswered(const Wire::Team& reply);
    void LeaveClicked();

    std::string teamID;
    Ref<Text> scoreText;
    Ref<Text> helpsText;
    Ref<Text> levelText;
    Ref<Text> membersText;
    Ref<Text> nameText;
    Ref<Text> description;
    Ref<Image> icon;
    // Holds all the details, and is hidden while `loading` is shown.
    Ref<Node> wrapper;
    Ref<Node> loading;
    Ref<ButtonBase> exitButton;
    Ref<Node> joinButton;
    Ref<Node> leaveButton;
};
