#include "engine/text/TextLayout.h"

#include "engine/base/Utf8.h"

#include <limits>

namespace {

/// Forgives the rounding in a box that was sized by measuring its text.
constexpr float TOLERANCE = 0.05f;
constexpr int SHRINK_STEPS = 8;
constexpr float SMALLEST_SCALE = 0.01f;
constexpr float SPRITE_ADVANCE = 1.2f;
constexpr char32_t ELLIPSIS = U'\u2026';
constexpr char32_t NO_BREAK_SPACE = U'\u00A0';

/// Joiners, direction marks and variation selectors.
bool IsInvisible(char32_t character)
{
    return utf8::IsControl(character) || (character >= 0x200B && character <= 0x200F) ||
           (character >= 0x2028 && character <= 0x202E) || (character >= 0xFE00 && character <= 0xFE0F) ||
           character == 0xFEFF;
}

/// A side of length 0 sets no limit.
float Limit(float side)
{
    return side > 0 ? side + TOLERANCE : std::numeric_limits<float>::infinity();
}

/// How much of the spare room goes before the text, for either kind of alignment.
template <class Align>
float ShareBefore(Align align)
{
    return static_cast<float>(align) / 2;
}

} // namespace

TextLayout::TextLayout(std::string_view text, Markup markup, const TextStyle& style)
    : style(style), face(&Typeface::Of(style.font)), length(utf8::Length(text))
{
    for (const Letter& letter : ParseRichText(text, markup)) {
        Cell cell = MakeCell(letter);
        if (!cells.empty() && cell.glyph.face == face && cells.back().glyph.face == face) {
            cell.kerning = face->Kerning(cells.back().letter.character, letter.character) * cell.em;
        }
        cells.push_back(cell);
    }
}

TextLayout::Cell TextLayout::MakeCell(const Letter& letter) const
{
    const char32_t character = letter.character == U'\t' ? U' ' : letter.character;
    Cell cell{.letter = letter, .em = letter.size.value_or(style.size)};
    cell.isSpace = utf8::IsSpace(character) && character != NO_BREAK_SPACE;
    if (letter.sprite != Letter::NO_SPRITE) {
        cell.advance = SPRITE_ADVANCE * cell.em;
    } else if (!IsInvisible(character)) {
        cell.glyph = face->Find(character);
        cell.advance = cell.glyph.advance * cell.em;
    }
    return cell;
}

Vec2 TextLayout::Measure(float wrapWidth) const
{
    return Extent(Break(wrapWidth));
}

TextLayout::Lines TextLayout::Break(float wrapWidth) const
{
    Lines lines;
    for (std::size_t begin = 0;;) {
        const std::size_t end = EndOfLine(begin, Limit(wrapWidth) - 2 * Rim());
        lines.push_back(MakeLine(begin, end, wrapWidth > 0));
        if (end == cells.size()) {
            return lines;
        }
        begin = cells[end].letter.character == U'\n' ? end + 1 : end;
    }
}

std::size_t TextLayout::EndOfLine(std::size_t begin, float room) const
{
    std::size_t lastWord = begin;
    float width = 0;
    for (std::size_t i = begin; i < cells.size(); ++i) {
        const Cell& cell = cells[i];
        if (cell.letter.character == U'\n') {
            return i;
        }
        width += cell.advance + (i > begin ? cell.kerning : 0);
        if (i == begin || cell.isSpace) {
            continue;
        }
        if (cells[i - 1].isSpace) {
            lastWord = i;
        }
        if (width > room) {
            return lastWord > begin ? lastWord : i;
        }
    }
    return cells.size();
}

TextLayout::Line TextLayout::MakeLine(std::size_t begin, std::size_t end, bool trimsSpaces) const
{
    Line line{.begin = begin, .end = end, .em = begin == end ? style.size : 0};
    if (begin == end && end < cells.size()) {
        line.em = cells[end].em;
    }
    float pen = 0;
    for (std::size_t i = begin; i < end; ++i) {
        pen += cells[i].advance + (i > begin ? cells[i].kerning : 0);
        line.em = std::max(line.em, cells[i].em);
        if (!trimsSpaces || !cells[i].isSpace) {
            line.width = pen;
        }
    }
    return line;
}

Vec2 TextLayout::Extent(const Lines& lines) const
{
    Vec2 extent;
    for (const Line& line : lines) {
        extent.x = std::max(extent.x, line.width);
        extent.y += line.em * style.lineHeight;
    }
    return extent + 2 * Rim();
}

bool TextLayout::Fits(const Lines& lines, Vec2 room) const
{
    // The air above the first line and below the last need not fit: one em holds a line of outlined capitals.
    const float air = 2 * Rim() + std::max(style.lineHeight - 1, 0.0f) * lines.front().em;
    const Vec2 extent = Extent(lines);
    return extent.x <= Limit(room.x) && extent.y - air <= Limit(room.y);
}

float TextLayout::LargestFittingScale(const Box& box) const
{
    const auto fitsAt = [&](float factor) {
        return Fits(Break(box.wraps ? box.size.x / factor : 0), box.size / factor);
    };
    if (fitsAt(1)) {
        return 1;
    }
    float low = std::clamp(box.minScale, SMALLEST_SCALE, 1.0f);
    float high = 1;
    for (int step = 0; step < SHRINK_STEPS; ++step) {
        const float middle = (low + high) / 2;
        (fitsAt(middle) ? low : high) = middle;
    }
    return low;
}

void TextLayout::CutToFit(Lines& lines, Vec2 room) const
{
    Lines kept{lines.front()};
    while (kept.size() < lines.size()) {
        kept.push_back(lines[kept.size()]);
        if (!Fits(kept, {0, room.y})) {
            kept.pop_back();
            kept.back().cutShort = true;
            break;
        }
    }
    const float width = Limit(room.x) - 2 * Rim();
    for (Line& line : kept) {
        if (!line.cutShort && line.width <= width) {
            continue;
        }
        const float dots = EllipsisAfter(line).advance;
        std::size_t end = line.begin;
        for (float pen = dots; end < line.end && (pen += cells[end].advance + cells[end].kerning) <= width;) {
            ++end;
        }
        while (end > line.begin && cells[end - 1].isSpace) {
            --end;
        }
        line = {line.begin, end, MakeLine(line.begin, end, false).width + dots, line.em, true};
    }
    lines = std::move(kept);
}

TextLayout::Cell TextLayout::EllipsisAfter(const Line& line) const
{
    const bool isEmpty = line.begin == line.end;
    return MakeCell({.character = ELLIPSIS,
                     .index = length,
                     .size = line.em,
                     .color = isEmpty ? std::nullopt : cells[line.end - 1].letter.color});
}

void TextLayout::Arrange(const Box& box)
{
    scale = LargestFittingScale(box);
    const Vec2 room = box.size / scale;
    Lines lines = Break(box.wraps ? room.x : 0);
    if (box.ellipsis && !Fits(lines, room)) {
        CutToFit(lines, room);
    }
    overflows = !Fits(lines, room);

    placed.clear();
    rows.clear();
    float top = -(box.size.y - Extent(lines).y * scale) * ShareBefore(box.verticalAlign) - Rim() * scale;
    for (const Line& line : lines) {
        PlaceLine(line, box, top);
        const Rect& area = rows.back().area;
        const Rect ink{area.min - line.em * scale, area.max + line.em * scale};
        bounds = rows.size() == 1 ? ink : Rect{glm::min(bounds.min, ink.min), glm::max(bounds.max, ink.max)};
        top = area.min.y;
    }
}

void TextLayout::PlaceLine(const Line& line, const Box& box, float top)
{
    const float height = line.em * style.lineHeight * scale;
    const float left = (box.size.x - (line.width + 2 * Rim()) * scale) * ShareBefore(box.align) + Rim() * scale;
    const std::size_t first = placed.size();
    Vec2 pen{left, top - (height + CapHeight() * line.em * scale) / 2};

    const auto place = [&](Cell cell) {
        pen.x += placed.size() > first ? cell.kerning * scale : 0;
        cell.pen = pen;
        cell.em *= scale;
        cell.advance *= scale;
        pen.x += cell.advance;
        placed.push_back(cell);
    };
    for (std::size_t i = line.begin; i < line.end; ++i) {
        place(cells[i]);
    }
    if (line.cutShort) {
        place(EllipsisAfter(line));
    }
    const int firstIndex = line.begin < cells.size() ? cells[line.begin].letter.index : length;
    rows.push_back({first, placed.size(), firstIndex, {{left, top - height}, {pen.x, top}}});
}

Rect TextLayout::CaretAt(int index) const
{
    const auto after = std::upper_bound(rows.begin() + 1, rows.end(), index,
                                        [](int wanted, const Row& row) { return wanted < row.firstIndex; });
    const Row& row = *std::prev(after);
    float x = row.area.max.x;
    for (std::size_t i = row.end; i > row.begin && placed[i - 1].letter.index >= index; --i) {
        x = placed[i - 1].pen.x;
    }
    return {{x, row.area.min.y}, {x, row.area.max.y}};
}

int TextLayout::IndexAt(Vec2 point) const
{
    const auto row = std::find_if(rows.begin(), rows.end() - 1, [&](const Row& r) { return point.y >= r.area.min.y; });
    for (std::size_t i = row->begin; i < row->end; ++i) {
        if (point.x < placed[i].pen.x + placed[i].advance / 2) {
            return placed[i].letter.index;
        }
    }
    // Past the end of a line is before whatever broke it, which keeps the caret on that line.
    return row + 1 == rows.end() ? length : std::max(row[1].firstIndex - 1, row->firstIndex);
}
