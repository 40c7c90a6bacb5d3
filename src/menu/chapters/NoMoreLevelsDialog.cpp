/*
 * Fills a window with a picture, a fixed message and a Continue button that hides it; it keeps no
 * state, so nothing has to be set before it is shown.
 */
#include "menu/chapters/NoMoreLevelsDialog.h"

ui::Element NoMoreLevelsDialog::Layout()
{
    return kit::Window("All done!",
                       {
                           ui::Stack({kit::Icon("pictures/mascot_sleeping", 380)}).Behind(kit::Rays(560)),
                           kit::Inset({kit::Paragraph(
                               "You have beaten every challenge of this Heaven Trial. More are on their way!")}),
                           kit::Button("Continue").OnClick(this, &NoMoreLevelsDialog::Hide),
                       });
}
