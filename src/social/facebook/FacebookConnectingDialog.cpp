#include "social/facebook/FacebookConnectingDialog.h"

#include "online/facebook/FacebookAPI.h"

ui::Element FacebookConnectingDialog::Layout()
{
    return ui::Column({
                          ui::Stack({kit::Rays(640, Tone::Blue), kit::Icon("icons/social", 240)}),
                          kit::Label("Connecting to Facebook...", 68),
                          kit::Spinner(),
                      })
        .Gap(48);
}

void FacebookConnectingDialog::OnAwake()
{
    Backend::FacebookAPI::OnFacebookLoginStateChanged.Subscribe(this, [this](auto...) { Hide(); });
}

void FacebookConnectingDialog::InAnimationEnded()
{
    BaseDialog::InAnimationEnded();
    Timeline().At(0.5, Backend::FacebookAPI::LoginToFacebookWebsite);
}
