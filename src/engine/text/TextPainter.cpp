#include "engine/text/TextPainter.h"

#include "engine/draw/Painter.h"
#include "engine/text/GlyphCache.h"

#include <fmt/core.h>

namespace {

/// In pixels. Nothing smaller can be seen, and anything larger is stretched.
constexpr float SMALLEST_EM = 1;
constexpr float LARGEST_EM = 400;
/// Sizes at rest are rounded to this fraction of a pixel.
constexpr float SIZE_STEPS = 4;
/// While scaling, glyphs serve from this fraction of their size to that.
constexpr float MOST_SHRUNK = 0.6f;
constexpr float MOST_GROWN = 1.15f;
constexpr float SMALLEST_SCALING_EM = 16;
/// Below this size whole pixels would space letters unevenly, so glyphs come in several shifts.
constexpr float SHIFTED_BELOW_EM = 44;
constexpr float SHIFTS = 3;

float RoundTo(float value, float stepsPerUnit)
{
    return std::round(value * stepsPerUnit) / stepsPerUnit;
}

/// The next of the sizes that are half an octave apart.
float ScalingSizeFor(float em)
{
    return std::round(std::exp2(std::ceil(2 * std::log2(std::max(em, SMALLEST_SCALING_EM))) / 2));
}

bool IsUpright(const Affine& toPixels)
{
    constexpr float SLACK = 0.004f;
    const float scale = toPixels.xAxis.x;
    return std::abs(toPixels.xAxis.y) + std::abs(toPixels.yAxis.x) + std::abs(toPixels.yAxis.y + scale) < scale * SLACK;
}

/// Lays glyphs down, one layer at a time, in a space whose unit is one of their pixels.
struct Stamper {
    Painter& painter;
    const TextLayout& layout;
    const TextStyle& style;
    float pixelsPerUnit;
    /// What it takes to put the first pen on a whole pixel, and only then are the others rounded too.
    std::optional<Vec2> gridOffset;

    /// `colors` gives a cell's colours at the top of the capitals and on the baseline.
    template <class Colors>
    void Layer(float outline, float drop, Colors colors) const
    {
        for (const TextLayout::Cell& cell : layout.Placed()) {
            if (cell.glyph.face && !cell.isSpace) {
                const auto [top, bottom] = colors(cell);
                Stamp(cell, outline, drop, top, bottom);
            }
        }
    }

    void Stamp(const TextLayout::Cell& cell, float outline, float drop, const Color& top, const Color& bottom) const
    {
        const float em = RoundTo(cell.em * pixelsPerUnit, SIZE_STEPS);
        Vec2 pen = (cell.pen + cell.offset) * pixelsPerUnit;
        float shift = 0;
        if (gridOffset) {
            const float x = RoundTo(pen.x + gridOffset->x, em < SHIFTED_BELOW_EM ? SHIFTS : 1);
            pen = {std::floor(x), std::round(pen.y + gridOffset->y)};
            shift = RoundTo(x - pen.x, SHIFTS);
            pen -= *gridOffset;
        }
        if (drop > 0) {
            pen.y -= gridOffset ? std::max(std::round(drop * em), 1.0f) : drop * em;
        }

        const GlyphCache::Entry& entry = GlyphCache::Current().Get(
            painter.GetRenderer(), cell.glyph, {em, RoundTo(outline * em, SIZE_STEPS), shift, cell.letter.italic});
        // A picture in colour has no outline, and its shadow would be a copy of it.
        if (entry.page && !(entry.inColor && (outline > 0 || drop > 0)) && painter.Use(entry.page, entry.texels)) {
            const auto colorAt = [&](float y) {
                const Color color = Lerp(bottom, top, Clamp01(y / (layout.CapHeight() * em)));
                return entry.inColor ? Color::White().WithAlpha(color.a) : color;
            };
            painter.Fill({pen + entry.box.min, pen + entry.box.max}, Painter::WHOLE_PICTURE, colorAt(entry.box.max.y),
                         colorAt(entry.box.min.y));
        }
    }

    void Backing(const Color& color, float drop, const Color& tint) const
    {
        Layer(style.outline, drop, [&](const TextLayout::Cell& cell) {
            // Layers under a fading letter show through it and muddy it, so they fade sooner.
            const float own = tint.a * cell.letter.color.value_or(style.fill).a;
            const Color faded = color.WithAlpha(color.a * own * own * painter.Alpha());
            return std::pair{faded, faded};
        });
    }

    void AllLayers(const Color& tint) const
    {
        if (style.drop > 0) {
            Backing(style.dropColor, style.drop, tint);
        }
        if (style.outline > 0) {
            Backing(style.outlineColor, 0, tint);
        }
        Layer(0, 0, [&](const TextLayout::Cell& cell) {
            return std::pair{cell.letter.color.value_or(style.fill) * tint,
                             cell.letter.color.value_or(style.fillBottom.value_or(style.fill)) * tint};
        });
    }
};

} // namespace

void TextPainter::Draw(Painter& painter, const TextLayout& layout, Vec2 corner, const TextStyle& style,
                       const Color& tint)
{
    const Affine boxToPixels = painter.ToPixels() * Affine{.origin = corner};
    painter.SetPixelSpace(boxToPixels);
    const float em = style.size * layout.Scale();
    const float emOnScreen = em * painter.PixelsPerUnit();
    if (layout.Placed().empty() || !(emOnScreen >= SMALLEST_EM) || !painter.Shows(layout.Bounds())) {
        return;
    }
    DrawPictures(painter, layout, tint.a);

    // A label that has only just appeared is taken to be at rest.
    if (!lastFrame || Time::Frame() - *lastFrame > 1) {
        lastEm = emOnScreen;
        lastOrigin = boxToPixels.origin;
    }
    lastFrame = Time::Frame();
    const float tallest = std::ranges::max_element(layout.Placed(), {}, &TextLayout::Cell::em)->em;
    const bool isSharp = ChooseSize(emOnScreen, LARGEST_EM * em / tallest) && IsUpright(boxToPixels);
    const bool isStill = std::exchange(lastOrigin, boxToPixels.origin) == boxToPixels.origin;

    Stamper stamper{painter, layout, style, renderedEm / em, std::nullopt};
    Affine space = boxToPixels * Affine{{em / renderedEm, 0}, {0, em / renderedEm}, {}};
    if (isSharp) {
        const Vec2 firstPen = layout.Placed().front().pen;
        const Vec2 onScreen = boxToPixels.Apply(firstPen);
        // Rounding the place of a label that moves would make it jitter against its background.
        const Vec2 anchor = isStill ? glm::round(onScreen) : onScreen;
        stamper.pixelsPerUnit = emOnScreen / em;
        stamper.gridOffset = -firstPen * stamper.pixelsPerUnit;
        space = {{1, 0}, {0, -1}, anchor + *stamper.gridOffset * Vec2{1, -1}};
    }
    painter.SetPixelSpace(space);
    stamper.AllLayers(tint);
}

bool TextPainter::ChooseSize(float emOnScreen, float largestEm)
{
    const bool atRest = std::exchange(lastEm, emOnScreen) == emOnScreen;
    if (atRest) {
        renderedEm = emOnScreen;
    } else if (emOnScreen < renderedEm * MOST_SHRUNK || emOnScreen > renderedEm * MOST_GROWN) {
        renderedEm = ScalingSizeFor(emOnScreen);
    }
    renderedEm = std::min(renderedEm, largestEm);
    return atRest && renderedEm == emOnScreen;
}

void TextPainter::DrawPictures(Painter& painter, const TextLayout& layout, float alpha)
{
    for (const TextLayout::Cell& cell : layout.Placed()) {
        if (cell.letter.sprite == Letter::NO_SPRITE) {
            continue;
        }
        pictures.resize(EMOJI_COUNT);
        Sprite& picture = pictures[cell.letter.sprite];
        if (!picture) {
            picture = fmt::format("emoji/{}", cell.letter.sprite);
        }
        const Vec2 middle = cell.pen + Vec2{cell.advance, layout.CapHeight() * cell.em} * 0.5f;
        painter.Draw(picture, Rect::Around(middle, Vec2(TextLayout::SPRITE_SIDE * cell.em)),
                     Color::White().WithAlpha(alpha));
    }
}
