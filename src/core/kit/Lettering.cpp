/*
 * Makes the kit's texts, each a `ui::Label` in one of the theme's styles at the size asked for.
 */
#include "core/kit/Kit.h"

namespace kit {

Element Title(std::string text, Tone tone)
{
    return ui::Label(std::move(text), Festive(112, tone));
}

Element Label(std::string text, float size)
{
    return ui::Label(std::move(text), Outlined(size));
}

Element Heading(std::string text, float size)
{
    return ui::Label(std::move(text), Engraved(size));
}

Element Paragraph(std::string text, float size)
{
    return ui::Label(std::move(text), Body(size)).Wrap().FillWidth();
}

Element LightParagraph(std::string text, float size)
{
    // Takes wrapping and width from `Paragraph`, then replaces its style, so the size must be
    // given again here.
    return Paragraph(std::move(text)).Style(LightBody(size));
}

Element Note(std::string text, float size)
{
    return ui::Label(std::move(text), Faint(size));
}

} // namespace kit
