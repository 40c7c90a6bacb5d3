#pragma once

#include "core/kit/Theme.h"
#include "core/widgets/ButtonBase.h"
#include "engine/Core.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Element.h"
#include "engine/ui/Slider.h"

/// The themed parts from which every screen is made. Each returns an element that can be modified further.
namespace kit {

using ui::Element;
using ui::Elements;

// Lettering. A text is as large as its words unless it is given a size, and shrinks to fit the room that it has;
// so give one that is filled in later a width, or FillWidth.

/// Large and festive, for screens without a window.
Element Title(std::string text, Tone tone = Tone::Yellow);
/// White and outlined.
Element Label(std::string text, float size = 56);
/// Brown, on cream.
Element Heading(std::string text, float size = 58);
/// Brown running text, wrapped to the full width.
Element Paragraph(std::string text, float size = 48);
/// The same in white, for dark grounds.
Element LightParagraph(std::string text, float size = 48);
/// Small print.
Element Note(std::string text, float size = 36);

// Frames. Those that take children lay them out as a column, unless said otherwise.

/// A dialog's cream window under a ribbon, 900 wide and as high as its content. It shrinks to fit the screen.
/// Give it `.Add(kit::CloseButton().OnClick(...))` for a cross in its corner. Its ribbon's text is named "Title".
/// The fitting uses its scale and its parent's size, so to scale or move it, animate a `ui::Stack({...}).Fill()` around
/// it.
Element Window(std::string title, const Elements& content, Tone tone = Tone::Purple);
/// The same under a heading of the caller's, such as `kit::Ribbon("").Bind(titleText)`.
Element Window(Element heading, const Elements& content, Tone tone = Tone::Purple);
Element Ribbon(std::string text, Tone tone = Tone::Orange);
/// A small cream panel in a toned frame.
Element Panel(const Elements& content, Tone tone = Tone::Purple);
/// A solid toned panel; its children form a row.
Element Card(const Elements& content, Tone tone = Tone::Night);
/// A cream card of the full width for lists; its children form a row.
Element ListRow(const Elements& content);
/// A tan well of the full width inside a window.
Element Inset(const Elements& content);
/// A dark translucent capsule behind counters; its children form a row.
Element Plate(const Elements& content);
/// A white speech bubble.
Element Bubble(const Elements& content);
/// The night-blue ground of a whole page.
Element Backdrop();
Element Divider();

// Marks.

Element Icon(Sprite sprite, float size = 120);
/// A picture with a number at its lower right. `Bind` finds both the `Image` and the `Text`.
Element Counted(Sprite sprite, std::string count, float size = 160);
/// A round counter. Pin it to a corner.
Element Badge(std::string text, Tone tone = Tone::Red);
/// A capsule with a short label.
Element Pill(std::string text, Tone tone = Tone::Purple);
/// A starburst for "NEW" or "-50%".
Element Sticker(std::string text, Tone tone = Tone::Red);
/// A stopwatch and a time on a capsule.
Element Countdown(std::string text = {});
/// A player's picture in its frame. `Bind` finds the picture's `Image`.
Element Avatar(Sprite picture, float size = 120);
/// A progress bar with a label. `Bind` finds its `Slider` and its `Text`.
Element Bar(std::string text = {}, Tone tone = Tone::Green);
/// Turns for as long as it is shown.
Element Spinner(float size = 120);
/// Slowly turning rays of light, to put `Behind` a prize.
Element Rays(float size, Tone tone = Tone::Yellow);
/// A point that plays particles. `Bind` finds its `ParticleSystem`.
Element Particles(Emitter emitter);

// Controls. `Bind` finds their `ButtonBase`, and their `Text` or `Image`. One with words is named like them
// without the spaces ("Play On" is "PlayOn"), unless it is given another name.

/// Makes anything a button that squeezes, bounces and clicks.
Element Pressable(Element face);
Element Button(std::string text, Tone tone = Tone::Green);
Element SmallButton(std::string text, Tone tone = Tone::Green);
/// With a picture before the words.
Element Button(Sprite icon, std::string text, Tone tone = Tone::Green);
/// With any row of parts, such as words, a coin and a price. Letter them with `ButtonLabel`.
Element ButtonOf(const Elements& content, Tone tone = Tone::Green);
Element ButtonLabel(std::string text, Tone tone = Tone::Green, float size = 72);
/// A square button with a picture.
Element TileButton(Sprite icon, Tone tone = Tone::Purple, float size = 160);
Element RoundButton(Sprite icon, Tone tone = Tone::Blue, float size = 110);
/// The red cross, named "Close", already pinned to the top right corner of a `Window`.
Element CloseButton();
/// Underlined words that can be tapped.
Element Link(std::string text);
/// One of a row of tabs; show the current one with `SelectTab`.
Element Tab(std::string text);
/// A text field of the full width. `Bind` finds its `TextField`.
Element Field(std::string placeholder, int limit, int lines = 1);

/// Recolours a button, card, panel, ribbon, badge, pill or bar, and the outlines of the words on it.
void SetTone(Node& part, Tone tone);
void SelectTab(Node& tab, bool selected);

} // namespace kit
