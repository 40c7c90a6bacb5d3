/*
 * Asks for a nickname, checks it on the device and sends it to the backend. The button and the
 * text field's submit both lead to ContinueClicked. An accepted reply is stored by Adopt, and the
 * base class closes the dialog or shows the error and lets the player try again.
 */
#include "social/profile/ChooseNicknameDialog.h"

#include "engine/base/Utf8.h"
#include "engine/ui/TextField.h"
#include "online/packets/StringUtils.h"
#include "player/PlayerData.h"
#include "social/common/SocialParts.h"
#include "social/common/Wire.h"

namespace {

/// Longer than a nickname may be, so that one which is too long is refused rather than cut short.
constexpr int FIELD_LIMIT = 30;

void Adopt(const Wire::ChangeNicknameResponse& reply)
{
    PlayerData::Instance->ChangeNickname(reply.nickname.Str());
}

} // namespace

ui::Element ChooseNicknameDialog::Layout()
{
    // Binding messageSpot to the picture makes Tell float its messages there, so the height given
    // to the constructor goes unused.
    return kit::Window("Nickname",
                       {
                           kit::Icon("pictures/mascot_waving", 300).Bind(messageSpot),
                           kit::Paragraph("What should other players call you?"),
                           kit::Field("Enter Nickname", FIELD_LIMIT).Name("NicknameField").Bind(textInput),
                           ui::Stack({
                               kit::Button("Continue")
                                   .OnClick(this, &ChooseNicknameDialog::ContinueClicked)
                                   .Bind(buttonWrapper),
                               SocialParts::Spinner().Hidden().Bind(loading),
                           }),
                       })
        .Add(CloseButton().Bind(hideButton));
}

void ChooseNicknameDialog::OnAwake()
{
    textInput->onSubmitted.Subscribe(this, &ChooseNicknameDialog::ContinueClicked);
}

void ChooseNicknameDialog::ToggleLoading(bool toggle)
{
    ProfileChangeDialog::ToggleLoading(toggle);
    // The button and the spinner share one stack, so one takes the other's place.
    buttonWrapper->SetActive(!toggle);
}

void ChooseNicknameDialog::ContinueClicked()
{
    // Hiding the button does not stop a submit from the text field, so a request under way is
    // tested for here, or a second one could be sent.
    if (loading->IsActiveSelf() || !CheckOnline()) {
        return;
    }
    if (const auto complaint = Backend::StringUtils::ValidateNickname(textInput->GetText())) {
        Tell(*complaint);
        return;
    }
    ToggleLoading(true);
    Backend::API::SendChangeNickname({.nickname = utf8::Trim(textInput->GetText())}, OnReply(Adopt), OnError());
}
