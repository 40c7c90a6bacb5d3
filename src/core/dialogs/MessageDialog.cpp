/*
 * Shows a title and a message with a single button to dismiss them. `Layout` binds both text
 * fields empty, so it has to run before `Initialize` fills them.
 */
#include "core/dialogs/MessageDialog.h"

void MessageDialog::Initialize(std::string_view title, std::string_view message)
{
    titleText->SetText(title);
    messageText->SetText(message);
    // The content was arranged around empty texts and has to be measured again.
    Rearrange();
}

ui::Element MessageDialog::Layout()
{
    return kit::Window(kit::Ribbon("").Bind(titleText),
                       {
                           kit::Icon("pictures/mascot_thinking", 300),
                           kit::Inset({kit::Paragraph("").Name("Message").Bind(messageText)}),
                           kit::Button("OK").OnClick(this, &MessageDialog::Hide),
                       })
        .Add(CloseButton());
}
