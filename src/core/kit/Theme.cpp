/*
 * Turns a tone into colours and a frame's sprite name, and a letter size into a ready text style.
 * One table holds the name and three shades of a tone, and both `ShadesOf` and `FrameOf` read it
 * through `EntryOf`. The public styles are thin choices over two private builders, one for
 * outlined letters and one for running text, so a change in a builder reaches every style made
 * from it.
 */
#include "core/kit/Theme.h"

#include <fmt/format.h>

#include <array>

namespace kit {
namespace {

struct ToneEntry {
    const char* name;
    std::uint32_t light;
    std::uint32_t body;
    std::uint32_t lip;
};

/// In the order of `Tone`.
constexpr std::array<ToneEntry, 9> TONES{{
    {"blue", 0x6fd0ff, 0x1f9bf0, 0x0d5fb8},
    {"green", 0xa5ef5a, 0x52c227, 0x2a7f1a},
    {"red", 0xff8a80, 0xf23d4d, 0xa81634},
    {"yellow", 0xffe96b, 0xffc01f, 0xc97a06},
    {"purple", 0xd79bff, 0xa24df0, 0x6420ad},
    {"orange", 0xffc864, 0xff8f1f, 0xb8500a},
    {"wood", 0xf0bd78, 0xcf8a3e, 0x84491b},
    {"night", 0x5a49b8, 0x3d2f8f, 0x241a5e},
    {"grey", 0xe3e6ef, 0xa6abc0, 0x62688a},
}};

const ToneEntry& EntryOf(Tone tone)
{
    // `at` throws for a tone past the end of the table, so a new tone needs its row here as well.
    return TONES.at(static_cast<std::size_t>(tone));
}

TextStyle OutlinedIn(float size, Color edge)
{
    // Edge and drop share one colour. `SetTone` counts on this when it recolours both after
    // testing the outline alone.
    return {.size = size, .outline = 0.1f, .outlineColor = edge, .drop = 0.06f, .dropColor = edge};
}

TextStyle RunningText(float size, Color color)
{
    return {.font = Font::Body, .size = size, .fill = color, .lineHeight = 1.2f};
}

} // namespace

Shades ShadesOf(Tone tone)
{
    const ToneEntry& entry = EntryOf(tone);
    return {Color::Hex(entry.light), Color::Hex(entry.body), Color::Hex(entry.lip)};
}

Sprite FrameOf(std::string_view family, Tone tone)
{
    return fmt::format("kit/{}_{}", family, EntryOf(tone).name);
}

TextStyle Outlined(float size)
{
    return OutlinedIn(size, INK);
}

TextStyle Outlined(float size, Tone tone)
{
    return OutlinedIn(size, ShadesOf(tone).lip);
}

TextStyle Festive(float size, Tone tone)
{
    TextStyle style = Outlined(size);
    // The top of the letters lies 45% of the way from the light shade to white: for yellow, the
    // blue channel goes from 107 to about 174.
    style.fill = Lerp(ShadesOf(tone).light, Color::White(), 0.45f);
    style.fillBottom = ShadesOf(tone).body;
    return style;
}

TextStyle Engraved(float size)
{
    return {.size = size, .fill = BROWN};
}

TextStyle Body(float size)
{
    return RunningText(size, BROWN);
}

TextStyle LightBody(float size)
{
    return RunningText(size, CREAM);
}

TextStyle Faint(float size)
{
    return RunningText(size, SOFT_BROWN);
}

} // namespace kit
