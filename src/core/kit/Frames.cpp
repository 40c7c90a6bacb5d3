/*
 * Builds the frames that hold other parts, from whole windows to dividers. Frames that take a tone
 * are made with `Toned`, while the rest have a fixed background. `Window` is the involved one: its
 * node, its visible frame and its content have different bounds, set by the two insets below, and
 * the heading is placed by the same numbers.
 */
#include "core/kit/Kit.h"
#include "core/kit/Toned.h"

namespace kit {
namespace {

/// A window's node is larger than its frame, so that fitting it to the screen leaves room for what sticks out.
constexpr Insets WINDOW_OVERHANG{20, 110, 20, 24};
// Counted from the node's edge, so it includes the overhang: the content begins 126 below the
// frame's top (236 - 110) and 64 in from its sides (84 - 20).
constexpr Insets WINDOW_PADDING{84, 236, 84, 108};

} // namespace

Element Window(std::string title, const Elements& content, Tone tone)
{
    // The ribbon keeps its own default tone; `tone` colours the frame alone.
    return Window(Ribbon(std::move(title)), content, tone);
}

Element Window(Element heading, const Elements& content, Tone tone)
{
    const Element frame = Toned(ui::Stack(), "frame", tone).BorderScale(1.15f).CatchTaps();
    return ui::Column(content)
        .Name("Window")
        .Width(900 + WINDOW_OVERHANG.Total().x)
        .Padding(WINDOW_PADDING)
        .Gap(32)
        .ShrinkToFit()
        .Behind(frame.Fill().Margin(WINDOW_OVERHANG).At(0, 0))
        .Add(heading.Pin(ui::Anchor::Top, {0, -WINDOW_OVERHANG.top - 14}));
}

Element Ribbon(std::string text, Tone tone)
{
    // The ribbon's padding leaves the words 540 by 128, and they shrink to fit it.
    const Element words = ui::Label(std::move(text), Outlined(94, tone)).Name("Title").Fill();
    return Toned(ui::Stack({words}), "ribbon", tone).Size(820, 190).Padding({140, 12, 140, 50}).CatchTaps();
}

Element Panel(const Elements& content, Tone tone)
{
    return Toned(ui::Column(content), "frame", tone).BorderScale(0.75f).Padding({36, 36, 36, 52}).Gap(12);
}

Element Card(const Elements& content, Tone tone)
{
    return Toned(ui::Row(content), "card", tone).Padding({28, 20, 28, 36}).Gap(20);
}

Element ListRow(const Elements& content)
{
    return ui::Row(content)
        .Background("kit/card_cream")
        .BorderScale(0.75f)
        .FillWidth()
        .Padding({26, 14, 26, 24})
        .Gap(18);
}

Element Inset(const Elements& content)
{
    return ui::Column(content).Background("kit/inset").FillWidth().Padding(28).Gap(16);
}

Element Plate(const Elements& content)
{
    return ui::Row(content).Background("kit/shade", INK.WithAlpha(0.7f)).Padding(26, 10).Gap(12);
}

Element Bubble(const Elements& content)
{
    return ui::Column(content).Background("kit/bubble").Padding({40, 30, 40, 40}).Gap(12);
}

Element Backdrop()
{
    return ui::Stack().Background(Image::Solid(), ShadesOf(Tone::Night).light).Fill().At(0, 0).Do([](Node& node) {
        // `Background` sets one colour for the whole image, so the lower end of the gradient is
        // set on the built `Image`.
        node.Get<Image>()->bottomColor = ShadesOf(Tone::Night).lip;
    });
}

Element Divider()
{
    return ui::Stack().Background("kit/shade", TAN).FillWidth().Height(6);
}

} // namespace kit
