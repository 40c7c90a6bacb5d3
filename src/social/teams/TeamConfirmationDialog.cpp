/*
 * Asks the player to confirm leaving a team or kicking a member, sends the matching request and
 * reports how it went. Initialize chooses the wording and stores the type and user ID, which
 * ConfirmClicked reads later. The answers are handled by free functions that hold no pointer to
 * the dialog, so the outcome is announced and applied even if the dialog has gone before the reply
 * comes.
 */
#include "social/teams/TeamConfirmationDialog.h"

#include "menu/MenuManager.h"
#include "online/backend/API.h"
#include "social/common/SocialParts.h"
#include "social/common/Toast.h"
#include "social/teams/MenuModule_Team.h"
#include "social/teams/TeamMembership.h"

#include <fmt/format.h>

namespace {

void OnLeaveAnswered(bool succeeded)
{
    Toast::Show(succeeded ? "You have successfully left the team!"
                          : "There was an error while leaving the team. Please try again.");
    // The local membership is cleared only once the backend has agreed; after a failure the player
    // is still a member here too.
    if (succeeded) {
        TeamMembership::Left();
    }
}

void OnKickAnswered(bool succeeded)
{
    Toast::Show(succeeded ? "Player kicked successfully!"
                          : "There was an error while kicking from team. Please try again.");
    // The reply can come at a time when no menu exists, and then there is no member list to
    // reload.
    if (succeeded && MenuManager::Instance) {
        MenuManager::Instance->menuModule_Team->LoadInTeamMyTeam(true);
    }
}

} // namespace

// Writes through the references that Layout binds, so the layout has to be built first. Leaving
// "Owls" shows "Owls ?" and hides the closing line, while kicking "Ann" shows "Ann" followed by
// "from your team?".
void TeamConfirmationDialog::Initialize(TeamConfirmationDialogType dialogType, std::string_view name,
                                        std::string memberID)
{
    type = dialogType;
    userID = std::move(memberID);
    const bool leaves = type == TeamConfirmationDialogType::LEAVE_TEAM;
    question->SetText(leaves ? "Are you sure you want to leave your team:" : "Are you sure you want to kick player:");
    subject->SetText(fmt::format("{}{}", name, leaves ? " ?" : ""));
    questionEnd->SetActive(!leaves);
    buttonText->SetText(leaves ? "Leave" : "Kick");
    Rearrange();
}

ui::Element TeamConfirmationDialog::Layout()
{
    // The name has a text of its own, so that it can stand out without ever being parsed for tags.
    const ui::Element description = kit::Inset({
        kit::Paragraph("", 41).Bind(question),
        kit::Heading("", 62).Name("Name").FillWidth().Height(76).Ellipsis().Bind(subject),
        kit::Paragraph("from your team?", 41).Bind(questionEnd),
    });
    const ui::Element choice = ui::Row({
        kit::Button("Confirm", Tone::Red)
            .Width(370)
            .OnClick(this, &TeamConfirmationDialog::ConfirmClicked)
            .Bind(buttonText),
        kit::Button("Cancel").Width(370).OnClick(this, &TeamConfirmationDialog::Hide),
    });
    // The buttons and the spinner share one stack, and ConfirmClicked swaps the one for the other.
    return kit::Window("Are you sure?",
                       {
                           kit::Icon("pictures/mascot_sad", 300),
                           description.Gap(4),
                           ui::Stack({choice.Gap(24).Bind(buttons), SocialParts::Spinner().Hidden().Bind(loading)}),
                       })
        .Add(CloseButton());
}

void TeamConfirmationDialog::ConfirmClicked()
{
    // With the buttons gone, the request cannot be confirmed a second time while it is under way.
    // They are not brought back, since success and failure both hide the dialog.
    loading->SetActive(true);
    buttons->SetActive(false);
    const bool leaves = type == TeamConfirmationDialogType::LEAVE_TEAM;
    // Captures the choice by value and the hiding behind WhileAlive, so that this can run after
    // the dialog is destroyed.
    const auto conclude = [leaves, hide = WhileAlive(this, &TeamConfirmationDialog::Hide)](bool succeeded) {
        hide();
        (leaves ? OnLeaveAnswered : OnKickAnswered)(succeeded);
    };
    // A reply may arrive and still carry a refusal, so it is asked whether it succeeded. A failed
    // request ends in the same message as a refusal.
    const auto onReply = [conclude](const Wire::DataPacket& reply) { conclude(reply.Succeeded()); };
    const auto onError = [conclude](Backend::StatusCode) { conclude(false); };
    if (leaves) {
        Backend::API::LeaveTeam({}, onReply, onError);
    } else {
        Backend::API::KickFromTeam({.userID = userID}, onReply, onError);
    }
}
