/*
 * Turns a typed name into a token from the server. ContinueClicked checks the name and sends it,
 * OnReply reads the result, and control ends in Answer, which closes the sheet, or in Refuse,
 * which keeps it open for another try. The `waiting` flag holds off a second request in between.
 * Cancelling goes through Answer too, so the caller hears from the sheet once at most.
 */
#include "online/sheets/TestAccountSheet.h"

#include "engine/base/Utf8.h"
#include "engine/ui/TextField.h"
#include "online/backend/Transport.h"
#include "online/packets/StringUtils.h"

namespace {

constexpr int NAME_LIMIT = 20;

} // namespace

ui::Element TestAccountSheet::Layout()
{
    return Window("Test Account",
                  {
                      kit::Icon("pictures/mascot_waving", 260),
                      kit::Paragraph("This is a local test account, and no social network is involved. Use the same "
                                     "name on another device to carry your progress over.",
                                     44),
                      kit::Field("Any name", NAME_LIMIT).Name("AccountName").Bind(nameField),
                      kit::Note("No password is needed.").FillWidth().Name("Status").Bind(statusText),
                      kit::Button("Continue").OnClick(this, &TestAccountSheet::ContinueClicked),
                  });
}

void TestAccountSheet::OnCreated()
{
    // Submitting the field does the same as the button. Layout binds nameField, so it must have
    // been mounted before this runs.
    nameField->onSubmitted.Subscribe(this, &TestAccountSheet::ContinueClicked);
}

void TestAccountSheet::ContinueClicked()
{
    const std::string name = utf8::Trim(nameField->GetText());
    // A value here is the complaint to show; no value means that the name passes. The trimmed name
    // is both checked and sent.
    if (const auto complaint = Backend::StringUtils::ValidateNickname(name)) {
        statusText->SetText(std::string(*complaint));
        return;
    }
    // Tests and sets the flag in one step. It comes after the check of the name, since a complaint
    // would otherwise leave the flag set and block the next try.
    if (std::exchange(waiting, true)) {
        return;
    }
    statusText->SetText("Connecting...");
    // Both handlers are tied to the sheet's life, because the player can close it before the reply
    // arrives.
    Backend::API::Post(
        Backend::ServerInfo::STAND_IN_LOGIN, {.name = name},
        WhileAlive(this, std::bind_front(&TestAccountSheet::OnReply, this)),
        WhileAlive(this, [this](Backend::StatusCode) { Refuse("The game's server cannot be reached."); }));
}

void TestAccountSheet::OnReply(const Backend::DataStructures::StandInLoginResponse& reply)
{
    if (reply.Succeeded()) {
        // Str gives an empty string for a null text, so the token's strings need no test for null.
        Answer(services::SocialToken{reply.accessToken.Str(), reply.userID.Str(), reply.permissions});
    } else if (reply.statusCode == Backend::StatusCode::FACEBOOK_CREDENTIALS_NOT_SET) {
        Refuse("This server offers no test accounts.");
    } else {
        Refuse("The server has refused this name.");
    }
}

void TestAccountSheet::Refuse(const std::string& reason)
{
    // Without this the sheet would ignore every later click on the button.
    waiting = false;
    statusText->SetText(reason);
}

void TestAccountSheet::Answer(const std::optional<services::SocialToken>& token)
{
    // An empty token stands for a cancelled login.
    if (Close()) {
        onAnswer(token);
    }
}
