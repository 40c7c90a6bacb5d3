/*
 * Builds the kit's buttons, links, tabs and text fields by layering small helpers. Word buttons go
 * through `WordButton` and `ButtonFace`, picture buttons through `IconButton`, and all of them end
 * in `Pressable`, which adds the `ButtonBase`. Sizes are mostly shares of the button's height or
 * width, so that one formula serves every size.
 */
#include "core/kit/Kit.h"
#include "core/kit/Toned.h"
#include "engine/ui/TextField.h"

namespace kit {
namespace {

std::string NameFrom(std::string words)
{
    std::erase(words, ' ');
    return words;
}

/// The face of a button is above its middle, because of the lip.
Element ButtonFace(const Elements& content, Tone tone, float height)
{
    // At a height of 170 this gives a least width of 357, 47.6 of padding at each side, 22.1 below
    // for the lip, and gaps of 15.3.
    return Pressable(Toned(ui::Row(content), "button", tone))
        .Height(height)
        .MinWidth(height * 2.1f)
        .Padding(Insets{height * 0.28f, 0, height * 0.28f, height * 0.13f})
        .Gap(height * 0.09f);
}

Element WordButton(std::string text, Tone tone, float height, float textSize)
{
    // The name has to be taken before the text is moved into the label; the other functions that
    // use `NameFrom` keep the same order.
    const std::string name = NameFrom(text);
    return ButtonFace({ButtonLabel(std::move(text), tone, textSize).Fill()}, tone, height).Name(name);
}

Element IconButton(const char* family, Sprite icon, Tone tone, float size, float iconShare)
{
    return Pressable(Toned(ui::Stack({ui::Picture(std::move(icon)).Fill()}), family, tone))
        .Size(size)
        .Padding(Insets{(1 - iconShare) * size / 2, (0.9f - iconShare) * size / 2, (1 - iconShare) * size / 2,
                        (1.1f - iconShare) * size / 2});
}

Element WithTapMargin(const Element& control, float margin)
{
    // The node must have an `EventTrigger` when this runs, so pass only controls that went through
    // `Pressable`.
    return control.Do([margin](Node& node) { node.Get<EventTrigger>()->margin = margin; });
}

} // namespace

Element Pressable(Element face)
{
    return face.With<ButtonBase>();
}

Element Button(std::string text, Tone tone)
{
    return WordButton(std::move(text), tone, 170, 84);
}

Element SmallButton(std::string text, Tone tone)
{
    return WordButton(std::move(text), tone, 112, 48);
}

Element Button(Sprite icon, std::string text, Tone tone)
{
    const std::string name = NameFrom(text);
    return ButtonOf({Icon(std::move(icon), 88), ButtonLabel(std::move(text), tone, 64).Fill()}, tone).Name(name);
}

Element ButtonOf(const Elements& content, Tone tone)
{
    return ButtonFace(content, tone, 170);
}

Element ButtonLabel(std::string text, Tone tone, float size)
{
    return ui::Label(std::move(text), Outlined(size, tone));
}

Element TileButton(Sprite icon, Tone tone, float size)
{
    // The border is scaled along with the tile: 1 at a size of 160, 0.75 at 120.
    return IconButton("tile", std::move(icon), tone, size, 0.66f).BorderScale(size / 160);
}

Element RoundButton(Sprite icon, Tone tone, float size)
{
    return IconButton("round", std::move(icon), tone, size, 0.58f);
}

Element CloseButton()
{
    return WithTapMargin(RoundButton("icons/close", Tone::Red, 120), 16)
        .Name("Close")
        .Pin(ui::Anchor::TopRight, {-48, -190});
}

Element Link(std::string text)
{
    const std::string name = NameFrom(text);
    TextStyle style = Body(42);
    style.fill = ShadesOf(Tone::Blue).lip;
    const Element underline = ui::Stack().Background(Image::Solid(), style.fill).FillWidth().Height(3);
    return WithTapMargin(Pressable(ui::Column({ui::Label(std::move(text), style), underline})), 14).Name(name);
}

Element Tab(std::string text)
{
    // Starts in the tone of an unselected tab; `SelectTab` has to be called for the current one.
    return WordButton(std::move(text), Tone::Purple, 120, 50).FillWidth().Padding({20, 0, 20, 16});
}

void SelectTab(Node& tab, bool selected)
{
    SetTone(tab, selected ? Tone::Orange : Tone::Purple);
}

Element Field(std::string placeholder, int limit, int lines)
{
    const TextField::Options options{.style = Body(48),
                                     .placeholder = std::move(placeholder),
                                     .limit = limit,
                                     .multiline = lines > 1,
                                     .padding = {30, 22, 30, 18},
                                     .selectionColor = ShadesOf(Tone::Blue).light.WithAlpha(0.6f)};
    // One line's height for each line, plus 50, of which the padding above and below the text
    // takes 40.
    const float height = 50 + static_cast<float>(lines) * options.style.size * options.style.lineHeight;
    return ui::Stack().Background("kit/field").FillWidth().Height(height).With<TextField>(options);
}

} // namespace kit
