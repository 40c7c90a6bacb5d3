#pragma once

#include "core/kit/Tone.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Text.h"

/// The colours and lettering of the whole game. No screen has any of its own.
namespace kit {

struct Shades {
    Color light;
    Color body;
    Color lip;
};

Shades ShadesOf(Tone tone);
/// One of the kit's frames, such as "button" or "card", in a tone.
Sprite FrameOf(std::string_view family, Tone tone);

inline constexpr Color INK = Color::Hex(0x2a1a5e);
inline constexpr Color CREAM = Color::Hex(0xfffaf0);
inline constexpr Color DEEP_CREAM = Color::Hex(0xffe9c2);
inline constexpr Color TAN = Color::Hex(0xdcbf8e);
inline constexpr Color BROWN = Color::Hex(0x7d4316);
inline constexpr Color SOFT_BROWN = Color::Hex(0xa5763f);
/// What dims the screen behind a dialog.
inline constexpr Color DUSK = Color::Hex(0x160d38);

/// White letters with a dark outline and a drop: readable on anything.
TextStyle Outlined(float size);
/// The same, outlined in the lip colour of the tone that it stands on.
TextStyle Outlined(float size, Tone tone);
/// Letters filled with a tone, for prizes and celebrations.
TextStyle Festive(float size, Tone tone = Tone::Yellow);
/// Brown display letters, on cream.
TextStyle Engraved(float size);
/// Running text, on cream.
TextStyle Body(float size);
/// Running text, on a dark ground.
TextStyle LightBody(float size);
/// Running text that should not draw the eye, on cream.
TextStyle Faint(float size);

} // namespace kit
