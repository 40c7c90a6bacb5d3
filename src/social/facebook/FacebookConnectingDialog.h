#pragma once

#include "core/dialogs/BaseDialog.h"
#include "online/facebook/FacebookAPI.h"

// TODO: a stand-in until this is built.
class FacebookConnectingDialog : public BaseDialog {
public:
    FacebookConnectingDialog() : BaseDialog({.animation = DialogAnimationType::FADE, .inTime = 0.2, .outTime = 0.2}) {}

private:
    ui::Element Layout() override { return kit::Spinner(); }
    void OnShow() override
    {
        Backend::FacebookAPI::OnFacebookLoginStateChanged.Subscribe(this, [this](auto...) { Hide(); });
        Timeline().At(0.7, Backend::FacebookAPI::LoginToFacebookWebsite);
    }
};
