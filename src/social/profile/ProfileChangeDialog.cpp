/*
 * Holds what the dialogs that change the profile have in common: the connection test, messages,
 * the busy state and the ending. A subclass calls CheckOnline, then ToggleLoading(true), then
 * sends its request with OnReply and OnError, both of which end in Conclude.
 */
#include "social/profile/ProfileChangeDialog.h"

#include "core/app/ApplicationManager.h"
#include "core/dialogs/DialogManager.h"
#include "core/motion/FloatingTextAnimation.h"
#include "menu/settings/MenuSettingsDialog.h"

bool ProfileChangeDialog::CheckOnline() const
{
    const bool online = Backend::API::HasInternetConnectionAndServerOnline();
    if (!online) {
        Tell("There is no internet connection. Please try again in a few minutes.");
    }
    return online;
}

void ProfileChangeDialog::Tell(std::string_view message) const
{
    if (messageSpot) {
        // Centred on the spot over the whole of its rise.
        const Vec2 start = messageSpot->Position() - Vec2(0, FloatingTextAnimation::RISE / 2);
        ApplicationManager::AnimateTxt(std::string(message), start);
    } else {
        Toast::Show(message, messageHeight);
    }
}

void ProfileChangeDialog::ToggleLoading(bool toggle)
{
    loading->SetActive(toggle);
    hideButton->SetActive(!toggle);
}

Backend::API::ErrorCallback ProfileChangeDialog::OnError()
{
    // A request that fails outright has no text from the backend, and the empty one makes Conclude
    // use its general connection message.
    return WhileAlive(this, [this](Backend::StatusCode) { Conclude(false, {}); });
}

void ProfileChangeDialog::Conclude(bool ok, const Backend::Text& errorMessage)
{
    if (ok) {
        Hide();
        return;
    }
    Tell(errorMessage.IsNullOrEmpty() ? "Connection error. Please try again later." : errorMessage.Str());
    // Makes another attempt possible. The call is virtual, so the nickname dialog gets its button
    // back too. After a success the dialog closes still in its busy state.
    ToggleLoading(false);
}

void ProfileChangeDialog::OutAnimationEnded()
{
    // Queued before this one has closed, so that no pop-up slips in between.
    if (showSettingsAfter && IsActive() && ApplicationManager::IsMenuScene()) {
        DialogManager::Show<MenuSettingsDialog>();
    }
    BaseDialog::OutAnimationEnded();
}
