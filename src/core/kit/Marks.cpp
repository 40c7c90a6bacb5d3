/*
 * Builds the small marks that sit on or beside other parts, such as counters, badges, bars and
 * spinners. They are put together from pictures, labels and toned backgrounds, with most offsets
 * given as shares of the size. Those that move or change get a component: `Turning` adds to its
 * node's rotation in every update, and a `Slider` sizes the fill of a bar.
 */
#include "core/kit/Kit.h"
#include "core/kit/Toned.h"

namespace kit {
namespace {

/// Not a tween, so that it keeps turning through a sync, which kills them all.
class Turning final : public Component {
public:
    explicit Turning(float degreesPerSecond) : degreesPerSecond(degreesPerSecond) {}

private:
    void Update() override { GetNode().SetRotation(GetNode().Rotation() + degreesPerSecond * Time::Delta()); }

    float degreesPerSecond;
};

} // namespace

Element Icon(Sprite sprite, float size)
{
    return ui::Picture(std::move(sprite)).Size(size);
}

Element Counted(Sprite sprite, std::string count, float size)
{
    // At a size of 160 the number has a box of 176 by 80, pushed 22.4 past the corner both ways.
    // It is aligned right, so further digits grow to the left over the picture.
    const Element number = Label(std::move(count), size * 0.4f).Size(size * 1.1f, size * 0.5f).Align(ui::Anchor::Right);
    return Icon(std::move(sprite), size).Add(number.Dock(ui::Anchor::BottomRight, Vec2(0.14f, -0.14f) * size));
}

Element Badge(std::string text, Tone tone)
{
    return Toned(ui::Stack({ui::Label(std::move(text), Outlined(40, tone)).Fill()}), "badge", tone)
        .MinWidth(72)
        .Height(72)
        .Padding({10, 0, 10, 4});
}

Element Pill(std::string text, Tone tone)
{
    return Toned(ui::Stack({ui::Label(std::move(text), Outlined(38, tone)).Fill()}), "pill", tone)
        .MinWidth(150)
        .Height(62)
        .Padding({18, 0, 18, 6});
}

Element Sticker(std::string text, Tone tone)
{
    // Each word gets a line, and shrinks rather than break.
    std::ranges::replace(text, ' ', '\n');
    return Toned(ui::Stack({ui::Label(std::move(text), Outlined(54, tone)).Fill()}), "sticker", tone)
        .Size(180)
        .Padding({24, 30, 24, 36})
        .Rotate(10);
}

Element Countdown(std::string text)
{
    return Plate({Label(std::move(text), 46).Fill()})
        .Size(300, 72)
        .Padding({64, 0, 20, 0})
        .Margin({16, 6, 0, 6})
        .Add(Icon("icons/stopwatch", 90).Pin(ui::Anchor::Left, {18, 4}));
}

Element Avatar(Sprite picture, float size)
{
    return ui::Stack({
                         ui::Picture(std::move(picture)).Cover().Rounded(size * 0.16f).Size(size * 0.86f),
                         ui::Stack().Background("kit/avatar_frame").BorderScale(size / 150).Fill(),
                     })
        .Size(size);
}

Element Bar(std::string text, Tone tone)
{
    // Being static, it can be used in the lambda without a capture, even where it is passed by
    // reference.
    static constexpr float SHORTEST_FILL = 40;
    const Element groove = ui::Stack().Fill().Margin({4, 4, 4, 4}).Do([tone](Node& node) {
        // The slider sizes the fill, so the layout must leave it alone.
        Node& fill = node.AddChild("Fill");
        Toned(ui::Stack(), "bar_fill", tone).Build(fill).Stretch();
        node.Add<Slider>(Ref(&fill), SHORTEST_FILL);
    });
    return ui::Stack({groove, Label(std::move(text), 40).Fill()})
        .Background("kit/bar_track", ShadesOf(Tone::Night).lip)
        .FillWidth()
        .Height(60);
}

Element Spinner(float size)
{
    // A full turn takes 1.2 seconds at this speed; the rays below need almost 26.
    return Icon("kit/spinner", size).Name("Spinner").With<Turning>(-300.0f);
}

Element Rays(float size, Tone tone)
{
    return Icon("fx/rays", size).Tint(ShadesOf(tone).light).At(0, 0).With<Turning>(-14.0f);
}

Element Particles(Emitter emitter)
{
    return ui::Stack().With<ParticleSystem>(std::move(emitter)).At(0, 0);
}

} // namespace kit
