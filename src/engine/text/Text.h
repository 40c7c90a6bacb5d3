#pragma once

#include "engine/draw/Graphic.h"

enum class Font { Display, Body };
enum class TextAlign { Left, Centre, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

/// Which tags a text obeys: `<size=N>`, `<color=#RRGGBBAA>`, `<i>` and `<sprite=N>` (the pictures "emoji/N").
/// They may close out of order, and an unknown or out-of-range one prints as it is.
enum class Markup {
    /// The default, so that what a player wrote is never parsed by oversight.
    None,
    /// Only `<sprite=0>` to `<sprite=15>`.
    Emoji,
    Rich,
};

/// Lengths other than `size` are fractions of the size, so that a style scales as a whole.
struct TextStyle {
    Font font = Font::Display;
    /// The em, in the node's units.
    float size = 48;
    Color fill;
    /// When set, the letters run from `fill` at the top to this at the bottom.
    std::optional<Color> fillBottom;
    float outline = 0;
    Color outlineColor = Color::Black();
    /// How far below the letters an outlined copy of them is drawn.
    float drop = 0;
    Color dropColor = Color::Black();
    /// From one baseline to the next.
    float lineHeight = 1.15f;

    bool operator==(const TextStyle&) const = default;
};

/// UTF-8 text in its node's rectangle. `Graphic::color` tints the letters, and its alpha fades the outline too.
/// Capitals of a single line sit exactly in the middle of the rectangle.
class Text : public Graphic {
public:
    explicit Text(std::string text = {}, const TextStyle& style = {});
    ~Text() override;

    const std::string& GetText() const { return text; }
    void SetText(std::string_view value);

    /// These may be changed at any time; the layout follows when it is next needed.
    TextStyle style;
    Markup markup = Markup::None;
    TextAlign align = TextAlign::Centre;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    /// Breaks lines at spaces, or inside a word that is wider than the rectangle.
    bool wraps = false;
    /// It shrinks to fit its rectangle, down to this fraction of its size. A side of length 0 sets no limit.
    float minScale = 0.5f;
    /// What still does not fit is cut off with an ellipsis, as suits names.
    bool ellipsis = false;

    /// The room that it needs at full size, outline included.
    Vec2 PreferredSize(float maxWidth) const override;
    /// True when it sticks out of its rectangle even at the smallest size.
    bool Overflows() const;
    /// The box of the caret before the character at `index`, in the node's space; it has no width.
    Rect CaretAt(int index) const;
    /// The caret position nearest to a point in the node's space.
    int IndexAt(Vec2 local) const;

    void Draw(Painter& painter) override;

private:
    struct Cache;

    std::string text;
    mutable std::unique_ptr<Cache> cache;
};
