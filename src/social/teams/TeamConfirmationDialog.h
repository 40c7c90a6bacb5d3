#pragma once

#include "core/dialogs/BaseDialog.h"

enum class TeamConfirmationDialogType { LEAVE_TEAM, KICK_FROM_TEAM };

/// Asks before the player leaves the team or kicks a member. Once confirmed, the deed stands even if it is closed.
class TeamConfirmationDialog : public BaseDialog {
public:
    TeamConfirmationDialog() : BaseDialog({.inTime = 0.3, .outTime = 0.1, .hidesOnBack = true}) {}

    /// `name` is that of the team to leave, or of the member to kick.
    void Initialize(TeamConfirmationDialogType dialogType, std::string_view name, std::string memberID = {});

private:
    ui::Element Layout() override;
    void ConfirmClicked();

    TeamConfirmationDialogType type = TeamConfirmationDialogType::LEAVE_TEAM;
    std::string userID;
    Ref<Text> question;
    Ref<Text> subject;
    Ref<Text> questionEnd;
    Ref<Text> buttonText;
    Ref<Node> buttons;
    Ref<Node> loading;
};
