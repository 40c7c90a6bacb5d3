/*
 * Registers two sheets that show the kit's interface parts without a game screen of their own: one
 * as a sample window, one as a column of single parts. The builder functions put the elements
 * together, and ShowSheet mounts the result on a canvas over the game. Both sheets are built when
 * their page runs, not at startup.
 */
#include "core/kit/Kit.h"
#include "gallery/Gallery.h"

namespace {

using namespace ui;

Element Booster(const char* icon, Tone tone, const char* stock, Tone badge)
{
    // The badge is added to the button itself, so it moves with it. In the calls below a red badge
    // carries a stock and a green one the plus sign.
    return kit::TileButton(icon, tone, 200).Add(kit::Badge(stock, badge).Pin(Anchor::BottomRight, {-14, 26}));
}

Element SampleWindow()
{
    return kit::Window("Level 27",
                       {
                           kit::Heading("Goal"),
                           kit::Inset({Row({kit::Counted("board/OBJECT_BLOCK_BLUE_NORMAL", "20"),
                                            kit::Counted("board/OBJECT_WOODEN_BOX_NORMAL", "6"),
                                            kit::Counted("board/bird_1", "1")})
                                           .Gap(56)}),
                           kit::Heading("Select boosters"),
                           Row({Booster("icons/booster_rocket", Tone::Green, "2", Tone::Red),
                                Booster("icons/booster_barrel", Tone::Blue, "3", Tone::Red),
                                Booster("icons/booster_star", Tone::Blue, "+", Tone::Green)})
                               .Gap(36),
                           kit::Paragraph("A booster lands on the board before your first move."),
                           kit::Button("Play").Width(500),
                       })
        .Add(kit::CloseButton());
}

Element Filled(const Element& bar, float value)
{
    // The value is a fraction and does not follow from the bar's text, so the two must be kept in
    // step by hand: 13/20 goes with 0.65 and 1/100 with 0.01. The bar must hold a Slider, since
    // the result of the lookup is used directly.
    return bar.Do([value](Node& node) { node.GetInChildren<Slider>()->SetValue(value); });
}

Element SampleParts()
{
    // Covers letters beyond plain English, a nearly empty bar and rich text with tags for size,
    // colour, slant and sprite. The column is 1000 wide and shrinks to fit, so parts added here
    // can make all the others smaller.
    return Column(
               {
                   kit::Title("Well done!"),
                   Row({kit::Tab("World").Do([](Node& tab) { kit::SelectTab(tab, true); }), kit::Tab("Country"),
                        kit::Tab("Friends")})
                       .FillWidth()
                       .Gap(10),
                   kit::ListRow({kit::Avatar("icons/avatar"),
                                 kit::Heading("Zażółć Ωmega").FillWidth().Align(Anchor::Left), kit::Note("Level 600"),
                                 kit::SmallButton("Join")}),
                   Row({kit::Card(
                            {kit::Icon("icons/chest_star", 140),
                             Column({kit::Label("Star Chest", 50), Filled(kit::Bar("13/20"), 0.65f)}).Width(270)}),
                        kit::Panel({kit::Label("18", 130)}, Tone::Orange), kit::Sticker("-50%")})
                       .Gap(20),
                   Row({kit::Countdown("2d 4h"), kit::Pill("OPEN"), kit::Badge("99+"), kit::Spinner(90),
                        kit::RoundButton("icons/info"), kit::TileButton("icons/gear", Tone::Purple, 120)})
                       .Gap(20),
                   Row({kit::Button("icons/video", "Free spin", Tone::Blue), kit::Button("Exit", Tone::Red)}).Gap(20),
                   kit::Bubble({kit::Paragraph(
                                    "Tags: <size=64>big</size> <color=#f23d4dff>red</color> <i>slanted</i> <sprite=3>")
                                    .WithMarkup(Markup::Rich),
                                kit::Divider(), kit::Link("Terms of Service")})
                       .FillWidth(),
                   kit::Field("Your nickname", 16),
                   Filled(kit::Bar("1/100", Tone::Yellow), 0.01f),
               })
        .Width(1000)
        .Gap(20)
        .ShrinkToFit();
}

const GalleryPages pages{
    {"Kit-window", [](Game&) { ShowSheet(SampleWindow()); }},
    {"Kit-parts", [](Game&) { ShowSheet(SampleParts()); }},
};

} // namespace
