#pragma once

#include "engine/text/RichText.h"
#include "engine/text/Typeface.h"

// Internal to the engine.

/// Measures a text and arranges it in a box. It knows nothing of pixels.
class TextLayout {
public:
    /// An inline picture's side, as a fraction of the em.
    static constexpr float SPRITE_SIDE = 1.1f;

    struct Box {
        Vec2 size;
        TextAlign align = TextAlign::Centre;
        TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
        bool wraps = false;
        float minScale = 1;
        bool ellipsis = false;

        bool operator==(const Box&) const = default;
    };

    /// A letter with its measures.
    struct Cell {
        Letter letter;
        /// Without a face when there is nothing to draw but perhaps a picture.
        Typeface::Glyph glyph;
        float em = 0;
        float advance = 0;
        /// From the cell before, when both are on one line.
        float kerning = 0;
        /// Where the glyph is drawn from the pen, as a font places a mark on its letter.
        Vec2 offset;
        bool isSpace = false;
        /// Whether a shaper placed it, as one of the glyphs that its letter and those up to `end` became.
        bool isShaped = false;
        /// Where the next cell's characters start in the text.
        int end = 0;
        /// Its depth in the runs of either direction, and that of its paragraph: odd reads from right to left.
        std::uint8_t level = 0;
        std::uint8_t paragraphLevel = 0;
        /// Once arranged: the left end of its baseline, from the box's top left with y up.
        Vec2 pen;

        bool IsRightToLeft() const { return level % 2 != 0; }
    };

    TextLayout(std::string_view text, Markup markup, const TextStyle& style);

    /// At full size. A width of 0 sets no limit.
    Vec2 Measure(float wrapWidth) const;

    /// The rest tell of the latest arrangement, in units from the box's top left with y up.
    void Arrange(const Box& box);
    const std::vector<Cell>& Placed() const { return placed; }
    /// Generous enough for all the ink.
    const Rect& Bounds() const { return bounds; }
    /// How far it shrank.
    float Scale() const { return scale; }
    bool Overflows() const { return overflows; }
    float CapHeight() const { return face->CapHeight(); }
    Rect CaretAt(int index) const;
    int IndexAt(Vec2 point) const;

private:
    /// A run of cells.
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
        /// The largest in it.
        float em = 0;
        bool cutShort = false;
    };
    using Lines = std::vector<Line>;

    /// An arranged line.
    struct Row {
        std::size_t begin = 0;
        std::size_t end = 0;
        int firstIndex = 0;
        /// From its first pen to past its last cell, and as high as its line.
        Rect area;
    };

    Cell MakeCell(const Letter& letter, std::uint8_t level = 0) const;
    void ShapeRuns();
    void AppendShaped(std::size_t begin, std::size_t end, std::uint32_t script, std::vector<Cell>& shaped) const;
    /// Never between the glyphs that one cluster of characters became.
    std::size_t BackToCluster(std::size_t at, std::size_t begin) const;
    float Rim() const { return style.outline * style.size; }

    Lines Break(float wrapWidth) const;
    std::size_t EndOfLine(std::size_t begin, float room) const;
    Line MakeLine(std::size_t begin, std::size_t end, bool trimsSpaces) const;
    Vec2 Extent(const Lines& lines) const;
    bool Fits(const Lines& lines, Vec2 room) const;
    float LargestFittingScale(const Box& box) const;
    void CutToFit(Lines& lines, Vec2 room) const;
    Cell EllipsisAfter(const Line& line) const;
    void PlaceLine(const Line& line, const Box& box, float top);

    TextStyle style;
    Typeface* face;
    std::vector<Cell> cells;
    int length = 0;

    std::vector<Cell> placed;
    std::vector<Row> rows;
    Rect bounds;
    float scale = 1;
    bool overflows = false;
};
