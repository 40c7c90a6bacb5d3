#include "menu/support/ContactForm.h"

#include "core/app/ApplicationManager.h"
#include "engine/ui/TextField.h"
#include "online/backend/API.h"
#include "online/packets/StringUtils.h"
#include "platform/Host.h"
#include "player/PlayerData.h"

namespace {

constexpr int MAX_ISSUE_LENGTH = 1000;
constexpr int MAX_EMAIL_LENGTH = 100;
constexpr Backend::StatusCode FAILED = Backend::StatusCode::HTTP_ERROR;

} // namespace

void ContactForm::Build()
{
    const ui::Element form = ui::Column({
        kit::Heading("How can we help?"),
        kit::Field("Describe your issue...", MAX_ISSUE_LENGTH, 7).Name("Issue").Bind(issueInput),
        kit::Field("Your email", MAX_EMAIL_LENGTH).Name("Email").Bind(emailInput),
        kit::Button("icons/send", "Send").OnClick(this, &ContactForm::SendClicked),
    });
    const ui::Element success = ui::Column({
        ui::Stack({kit::Icon("pictures/mascot_happy", 380)}).Behind(kit::Rays(560)),
        kit::Heading("Thank you!", 76),
        kit::Paragraph("Your message is on its way. We will answer by email."),
    });
    ui::Mount(GetNode(), form.Fill().Gap(24).Bind(contactFormWrapper));
    ui::Mount(GetNode(), success.Name("TicketSent").Fill().Gap(24).Hidden().Bind(contactSuccessGob));
    ui::Mount(GetNode(), kit::Spinner(150).Tint(kit::ShadesOf(Tone::Purple).body).Hidden().Bind(sendLoading));
}

void ContactForm::SendClicked()
{
    if (const auto complaint = Backend::StringUtils::ValidateContact(issueInput->GetText(), emailInput->GetText())) {
        ApplicationManager::AnimateTxt(std::string(*complaint));
        return;
    }
    SetSending(true);
    Backend::DataStructures::ContactRequest request;
    request.email = emailInput->GetText();
    request.issue = issueInput->GetText();
    request.deviceID = ApplicationManager::DEVICE_UUID;
    request.userID = PlayerData::Instance->GetCachedUserID();
    request.clientVersion = platform::Current().device->version;
    // The client has a REQUEST_IN_PROGRESS of its own, which must not pass for the server's.
    Backend::API::SendContact(
        request, WhileAlive(this, [this](const auto& answer) { OnAnswered(answer.statusCode.value_or(FAILED)); }),
        WhileAlive(this, [this](Backend::StatusCode) { OnAnswered(FAILED); }));
}

void ContactForm::OnAnswered(Backend::StatusCode status)
{
    SetSending(false);
    if (status == Backend::StatusCode::SUCCESS) {
        contactFormWrapper->SetActive(false);
        contactSuccessGob->SetActive(true);
    } else if (status == Backend::StatusCode::REQUEST_IN_PROGRESS) {
        ApplicationManager::AnimateTxt("We can send only one ticket per day!");
    } else {
        ApplicationManager::AnimateTxt("There was an error. Please try again later!");
    }
}

void ContactForm::SetSending(bool sending)
{
    sendLoading->SetActive(sending);
    contactFormWrapper->interactable = !sending;
    contactFormWrapper->alpha = sending ? 0.6f : 1;
}
