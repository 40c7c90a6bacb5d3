/*
 * Asks the player to confirm leaving the game. Staying or pressing the cross just hides the
 * dialog, while the exit button saves the preferences and then asks the engine to quit.
 */
#include "core/dialogs/ApplicationExitDialog.h"

#include "engine/Engine.h"
#include "platform/Host.h"

ui::Element ApplicationExitDialog::Layout()
{
    return kit::Window("Leaving already?",
                       {
                           kit::Icon("pictures/mascot_sad", 380),
                           kit::Paragraph("Your progress is saved.\nCome back soon!"),
                           ui::Row({
                                       kit::Button("Exit", Tone::Red)
                                           .Width(340)
                                           .OnClick(this, &ApplicationExitDialog::ExitApplicationClicked),
                                       kit::Button("Stay").Width(340).OnClick(this, &ApplicationExitDialog::Hide),
                                   })
                               .Gap(36),
                       })
        .Add(CloseButton());
}

void ApplicationExitDialog::ExitApplicationClicked()
{
    // Saved first, so that preferences changed during the session do not depend on anything that
    // runs after the quit request.
    platform::Current().preferences->Save();
    Engine::Quit();
    Hide();
}
