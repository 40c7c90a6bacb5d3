#pragma once

#include "core/dialogs/BaseDialog.h"
#include "online/backend/API.h"
#include "social/common/Toast.h"

/// Asks the backend to change one thing about the player, and then leads back to the settings.
class ProfileChangeDialog : public BaseDialog {
public:
    /// For when it was not opened from the settings.
    void HideSettingsAfter() { showSettingsAfter = false; }

protected:
    /// Its messages float at `messageHeight`, in percent of the screen.
    explicit ProfileChangeDialog(float messageHeight)
        : BaseDialog({.inTime = 0.2, .outTime = 0.1, .hidesOnBack = true}), messageHeight(messageHeight)
    {}

    /// Says so when the backend is out of reach.
    bool CheckOnline() const;
    void Tell(std::string_view message) const;
    virtual void ToggleLoading(bool toggle);

    /// `adopt` stores an accepted change, even when the dialog has been closed meanwhile.
    template <class Response>
    Backend::API::Completion<Response> OnReply(void (*adopt)(const Response&))
    {
        const auto conclude =
            WhileAlive(this, [this](const Response& reply) { Conclude(reply.ok, reply.errorMessage); });
        return [adopt, conclude = Backend::API::Completion<Response>(conclude)](const Response& reply) {
            if (reply.ok) {
                adopt(reply);
            }
            conclude(reply);
        };
    }
    Backend::API::ErrorCallback OnError();

    Ref<Node> loading;
    Ref<Node> hideButton;
    /// When bound, the messages float over this part of the dialog instead, so that they cover none of its words.
    Ref<Node> messageSpot;

private:
    void Conclude(bool ok, const Backend::Text& errorMessage);
    void OutAnimationEnded() override;

    float messageHeight;
    bool showSettingsAfter = true;
};
