#pragma once

#include "core/kit/Kit.h"
#include "online/packets/StatusCode.h"

class TextField;

/// Sends a ticket to support, and then gives way to a thank-you.
class ContactForm : public Component {
private:
    void Build() override;
    void SendClicked();
    void OnAnswered(Backend::StatusCode status);
    void SetSending(bool sending);

    Ref<TextField> issueInput;
    Ref<TextField> emailInput;
    Ref<Node> contactFormWrapper;
    Ref<Node> contactSuccessGob;
    Ref<Node> sendLoading;
};
