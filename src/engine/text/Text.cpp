/*
 * Shows a string in its node's rectangle, and lays it out only when a result is asked for. Cache
 * works in two stages: Measured rebuilds the layout when text, markup or a measuring part of the
 * style has changed, and Arranged fits it again when the box has. SetText drops the layout itself,
 * since Cache keeps no copy of the text to compare.
 */
#include "engine/text/Text.h"

#include "engine/text/TextPainter.h"

namespace {

// The origin of the layout's coordinates, which is added to go from layout to node and subtracted
// to go back.
Vec2 TopLeft(const Node& node)
{
    const Rect rect = node.LocalRect();
    return {rect.min.x, rect.max.y};
}

/// Colours are left out, as they move no letter.
bool MeasureAlike(const TextStyle& a, const TextStyle& b)
{
    return a.font == b.font && a.size == b.size && a.outline == b.outline && a.lineHeight == b.lineHeight;
}

} // namespace

/// The layout, and what it was made from.
struct Text::Cache {
    std::optional<TextLayout> layout;
    TextStyle style;
    Markup markup = Markup::None;
    std::optional<TextLayout::Box> box;
    TextPainter painter;

    TextLayout& Measured(const Text& label)
    {
        if (!layout || markup != label.markup || !MeasureAlike(style, label.style)) {
            style = label.style;
            markup = label.markup;
            layout.emplace(label.text, markup, style);
            // A new layout has not been arranged yet. With the old box kept, an unchanged
            // rectangle would compare equal and Arrange would be skipped.
            box.reset();
        }
        return *layout;
    }

    const TextLayout& Arranged(const Text& label)
    {
        Measured(label);
        const TextLayout::Box wanted{label.GetNode().Size(), label.align,   label.verticalAlign, label.wraps,
                                     label.minScale,         label.ellipsis};
        if (box != wanted) {
            layout->Arrange(wanted);
            box = wanted;
        }
        return *layout;
    }
};

Text::Text(std::string text, const TextStyle& style)
    : style(style), text(std::move(text)), cache(std::make_unique<Cache>())
{}

Text::~Text() = default;

void Text::SetText(std::string_view value)
{
    if (text != value) {
        text = value;
        cache->layout.reset();
    }
}

Vec2 Text::PreferredSize(float maxWidth) const
{
    // A width of 0 means no limit. This leaves the arrangement for the current rectangle as it is.
    return cache->Measured(*this).Measure(wraps ? maxWidth : 0);
}

bool Text::Overflows() const
{
    return !text.empty() && cache->Arranged(*this).Overflows();
}

Rect Text::CaretAt(int index) const
{
    const Rect caret = cache->Arranged(*this).CaretAt(index);
    const Vec2 corner = TopLeft(GetNode());
    return {caret.min + corner, caret.max + corner};
}

int Text::IndexAt(Vec2 local) const
{
    return cache->Arranged(*this).IndexAt(local - TopLeft(GetNode()));
}

void Text::Draw(Painter& painter)
{
    if (!text.empty() && color.a > 0) {
        // The current style is passed along, as the cached one may have outdated colours.
        cache->painter.Draw(painter, cache->Arranged(*this), TopLeft(GetNode()), style, color);
    }
}
