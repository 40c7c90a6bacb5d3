/*
 * Turns text into cells, breaks them into lines and places them in a box. The constructor settles
 * letters, directions, glyphs, shaping and kerning once, in reading order and at full size.
 * Measure and Arrange break those cells without changing them; Arrange also picks a scale, cuts
 * what does not fit if asked to, and fills `placed` and `rows` with scaled copies in visual order.
 * CaretAt and IndexAt search those, so Arrange must have run first. Positions start at the box's
 * top left corner with y up, so y falls from row to row.
 */
#include "engine/text/TextLayout.h"

#include "engine/base/Utf8.h"

#include <fribidi.h>
#include <hb.h>

#include <limits>
#include <numeric>

namespace {

/// Forgives the rounding in a box that was sized by measuring its text.
constexpr float TOLERANCE = 0.05f;
// Each step halves the range, so a search between 0.5 and 1 ends within 0.5 / 256, about 0.002, of
// the limit.
constexpr int SHRINK_STEPS = 8;
// Keeps the scale above 0, as the box is divided by it.
constexpr float SMALLEST_SCALE = 0.01f;
// In ems, like the advance of a glyph.
constexpr float SPRITE_ADVANCE = 1.2f;
constexpr char32_t ELLIPSIS = U'\u2026';
// Not treated as a space, so no line breaks at it and it is not trimmed.
constexpr char32_t NO_BREAK_SPACE = U'\u00A0';
/// Below it every letter is Latin, or shared by all scripts.
constexpr char32_t END_OF_LATIN = U'\u02B0';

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

hb_script_t ScriptOf(char32_t character)
{
    return hb_unicode_script(hb_unicode_funcs_get_default(), character);
}

/// Spaces, digits, punctuation and marks, which take the script of the letters around them.
bool IsShared(hb_script_t script)
{
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

bool IsMark(char32_t character)
{
    const hb_unicode_general_category_t category =
        hb_unicode_general_category(hb_unicode_funcs_get_default(), character);
    return category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
}

/// Letters that read from right to left, or join, or stack, or that a font of the system draws. The game's own
/// fonts need no more than their kerning for the scripts that they have.
bool NeedsShaping(const Typeface& face, std::uint8_t level, hb_script_t script)
{
    const bool isSimple =
        IsShared(script) || script == HB_SCRIPT_LATIN || script == HB_SCRIPT_GREEK || script == HB_SCRIPT_CYRILLIC;
    return level % 2 != 0 || face.IsSystemFont() || !isSimple;
}

// Both have one level per letter. An even level reads from left to right and an odd one from right
// to left; a paragraph's level is that of its base direction.
struct Levels {
    std::vector<FriBidiLevel> ofLetters;
    std::vector<FriBidiLevel> ofParagraphs;
};

/// Each paragraph reads in the direction of its first letter that has one, so that a name or a message reads whole
/// in its own script; a box keeps the alignment that the interface gave it.
Levels BidiLevels(const std::vector<Letter>& letters)
{
    const auto count = static_cast<FriBidiStrIndex>(letters.size());
    Levels levels{std::vector<FriBidiLevel>(letters.size(), 0), std::vector<FriBidiLevel>(letters.size(), 0)};
    std::vector<FriBidiChar> characters(letters.size());
    std::vector<FriBidiCharType> types(letters.size());
    std::ranges::transform(letters, characters.begin(), &Letter::character);
    fribidi_get_bidi_types(characters.data(), count, types.data());
    const bool allLeftToRight = std::ranges::none_of(types, [](FriBidiCharType type) {
        return FRIBIDI_IS_RTL(type) || FRIBIDI_IS_ARABIC(type) || FRIBIDI_IS_EXPLICIT(type) || FRIBIDI_IS_ISOLATE(type);
    });
    // With no letter, number or mark that could turn the direction, the zeros are already right.
    if (allLeftToRight) {
        return levels;
    }
    std::vector<FriBidiBracketType> brackets(letters.size());
    fribidi_get_bracket_types(characters.data(), count, types.data(), brackets.data());
    for (FriBidiStrIndex begin = 0; begin < count;) {
        FriBidiStrIndex end = begin;
        // Steps past the line break too, which thus belongs to the paragraph that it ends:
        // "ab\ncd" gives 0 to 3 and 3 to 5.
        while (end < count && characters[end++] != U'\n') {
        }
        // Neutral asks FriBidi to go by the first letter with a direction, and the call writes its
        // finding back here.
        FriBidiParType direction = FRIBIDI_PAR_ON;
        if (fribidi_get_par_embedding_levels_ex(types.data() + begin, brackets.data() + begin, end - begin, &direction,
                                                levels.ofLetters.data() + begin) == 0) {
            // On failure the paragraph is read from left to right, instead of with half-written
            // levels.
            std::fill(levels.ofLetters.begin() + begin, levels.ofLetters.begin() + end, 0);
            direction = FRIBIDI_PAR_LTR;
        }
        std::fill(levels.ofParagraphs.begin() + begin, levels.ofParagraphs.begin() + end,
                  FRIBIDI_DIR_TO_LEVEL(direction));
        begin = end;
    }
    return levels;
}

/// The order, from left to right, in which to place cells that are in reading order.
std::vector<FriBidiStrIndex> VisualOrder(const std::vector<TextLayout::Cell>& cells)
{
    std::vector<FriBidiStrIndex> order(cells.size());
    // FriBidi rearranges the numbers that it finds here, so they must start in reading order.
    std::iota(order.begin(), order.end(), 0);
    const auto isLeftToRight = [](const TextLayout::Cell& cell) { return cell.level == 0 && cell.paragraphLevel == 0; };
    // This also returns for a line without cells, so `front` below has one to read.
    if (std::ranges::all_of(cells, isLeftToRight)) {
        return order;
    }
    std::vector<FriBidiCharType> types;
    std::vector<FriBidiLevel> levels;
    for (const TextLayout::Cell& cell : cells) {
        types.push_back(fribidi_get_bidi_type(cell.letter.character));
        levels.push_back(static_cast<FriBidiLevel>(cell.level));
    }
    const FriBidiParType direction = cells.front().paragraphLevel % 2 != 0 ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    // The types let it give spaces at the end of the line the level of the paragraph. It changes
    // the levels that it is handed, hence the copies. Levels 0 1 1 0 give the order 0 2 1 3, which
    // names the cell for each place from the left.
    if (fribidi_reorder_line(0, types.data(), static_cast<FriBidiStrIndex>(cells.size()), 0, direction, levels.data(),
                             nullptr, order.data()) == 0) {
        std::iota(order.begin(), order.end(), 0);
    }
    return order;
}

} // namespace

TextLayout::TextLayout(std::string_view text, Markup markup, const TextStyle& style)
    : style(style), face(&Typeface::Of(style.font)), length(utf8::Length(text))
{
    const std::vector<Letter> letters = ParseRichText(text, markup);
    const Levels levels = BidiLevels(letters);
    cells.reserve(letters.size());
    for (std::size_t i = 0; i < letters.size(); ++i) {
        Cell cell = MakeCell(letters[i], levels.ofLetters[i]);
        cell.paragraphLevel = levels.ofParagraphs[i];
        // The index just after the letter and any tags that follow it: in "a<i>b", `a` starts at 0
        // and ends at 4, and `b` ends at 5.
        cell.end = i + 1 < letters.size() ? letters[i + 1].index : length;
        // A mark sits on its letter only when both come from one font.
        Typeface* letterFace = cells.empty() ? nullptr : cells.back().glyph.face;
        // Compares with the cell before, which has no face at the start of the text or after a
        // picture or an invisible character. If that font lacks the mark, the glyph found first
        // stays.
        if (letterFace && letterFace != cell.glyph.face && IsMark(letters[i].character)) {
            if (const Typeface::Glyph same = letterFace->FindOwn(letters[i].character); same.id != 0) {
                cell.glyph = same;
                cell.advance = same.advance * cell.em;
            }
        }
        cells.push_back(cell);
    }
    // Must come before the kerning, as it can change the number of cells and marks those that the
    // shaper has already spaced.
    ShapeRuns();
    for (std::size_t i = 1; i < cells.size(); ++i) {
        Cell& cell = cells[i];
        const Cell& before = cells[i - 1];
        // The pairs are known to the main face only, so both glyphs have to come from it.
        if (!cell.isShaped && !before.isShaped && cell.glyph.face == face && before.glyph.face == face) {
            cell.kerning = face->Kerning(before.letter.character, cell.letter.character) * cell.em;
        }
    }
}

TextLayout::Cell TextLayout::MakeCell(const Letter& letter, std::uint8_t level) const
{
    // A tab is drawn as one space, while the letter in the cell stays a tab.
    char32_t character = letter.character == U'\t' ? U' ' : letter.character;
    // The paragraph's level is a first value, which the constructor replaces; for an ellipsis the
    // two are the same.
    Cell cell{.letter = letter, .em = letter.size.value_or(style.size), .level = level, .paragraphLevel = level};
    cell.isSpace = utf8::IsSpace(character) && character != NO_BREAK_SPACE;
    // Brackets and the like turn around in text that reads from right to left: an opening one is
    // drawn with the shape of the closing one.
    if (FriBidiChar mirrored = 0; level % 2 != 0 && fribidi_get_mirror_char(character, &mirrored)) {
        character = mirrored;
    }
    if (letter.sprite != Letter::NO_SPRITE) {
        cell.advance = SPRITE_ADVANCE * cell.em;
    } else if (!IsInvisible(character)) {
        cell.glyph = face->Find(character);
        cell.advance = cell.glyph.advance * cell.em;
    }
    return cell;
}

void TextLayout::ShapeRuns()
{
    // Nearly every label is Latin in the game's own fonts, which no shaper needs to see: spare it a script per letter.
    const auto isPlainLatin = [](const Cell& cell) {
        // A cell without a face, such as a picture, does not count against the shortcut.
        return cell.level == 0 && cell.letter.character < END_OF_LATIN &&
               !(cell.glyph.face && cell.glyph.face->IsSystemFont());
    };
    if (std::ranges::all_of(cells, isPlainLatin)) {
        return;
    }
    std::vector<Cell> shaped;
    shaped.reserve(cells.size());
    for (std::size_t begin = 0; begin < cells.size();) {
        // Without a face the loop below does not advance, so such a cell is a run of its own and
        // is copied unchanged.
        Typeface* runFace = cells[begin].glyph.face;
        hb_script_t script = ScriptOf(cells[begin].letter.character);
        std::size_t end = begin + 1;
        for (; runFace && end < cells.size() && cells[end].glyph.face == runFace &&
               cells[end].level == cells[begin].level;
             ++end) {
            const hb_script_t next = ScriptOf(cells[end].letter.character);
            // A run that starts with digits or spaces takes the first real script that follows,
            // and shared characters later on do not end it. So "12 да" is one Cyrillic run, which
            // a Latin letter would end.
            if (IsShared(script)) {
                script = next;
            } else if (!IsShared(next) && next != script) {
                break;
            }
        }
        if (runFace && NeedsShaping(*runFace, cells[begin].level, script)) {
            AppendShaped(begin, end, script, shaped);
        } else {
            // These keep the glyphs from MakeCell and stay unshaped, so the constructor can still
            // kern them.
            shaped.insert(shaped.end(), cells.begin() + static_cast<std::ptrdiff_t>(begin),
                          cells.begin() + static_cast<std::ptrdiff_t>(end));
        }
        begin = end;
    }
    cells = std::move(shaped);
}

void TextLayout::AppendShaped(std::size_t begin, std::size_t end, std::uint32_t script, std::vector<Cell>& shaped) const
{
    std::u32string run;
    for (std::size_t i = begin; i < end; ++i) {
        run += cells[i].letter.character == U'\t' ? U' ' : cells[i].letter.character;
    }
    Typeface& runFace = *cells[begin].glyph.face;
    const bool rightToLeft = cells[begin].IsRightToLeft();
    std::vector<Typeface::Shaped> glyphs = runFace.Shape(run, rightToLeft, script);
    // Cells stay in reading order, in which lines break, until a line is placed.
    if (rightToLeft) {
        std::ranges::reverse(glyphs);
    }
    for (auto glyph = glyphs.begin(); glyph != glyphs.end(); ++glyph) {
        // The first glyph of another cluster, where a cluster is a position in the run. Several
        // glyphs may share one, and one glyph may stand for several letters.
        const auto next =
            std::find_if(glyph, glyphs.end(), [&](const auto& other) { return other.cluster != glyph->cluster; });
        // Takes colour, size and index from the letter that the cluster names.
        Cell cell = cells[begin + glyph->cluster];
        cell.glyph = {&runFace, glyph->id, glyph->advance};
        cell.advance = glyph->advance * cell.em;
        cell.offset = glyph->offset * cell.em;
        // The shaper's advances already contain it.
        cell.kerning = 0;
        cell.isShaped = true;
        // A ligature covers all letters up to the next cluster: if those at 0 and 1 merge and the
        // next glyph has cluster 2, the merged cell runs from 0 to 2.
        cell.end = next == glyphs.end() ? cells[end - 1].end : cells[begin + next->cluster].letter.index;
        shaped.push_back(cell);
    }
}

// Glyphs of one cluster share their letter's index, and a break between them would tear a letter
// apart. At least one cell stays on the line even so, or Break would make no progress.
std::size_t TextLayout::BackToCluster(std::size_t at, std::size_t begin) const
{
    while (at > begin + 1 && at < cells.size() && cells[at].letter.index == cells[at - 1].letter.index) {
        --at;
    }
    return at;
}

Vec2 TextLayout::Measure(float wrapWidth) const
{
    return Extent(Break(wrapWidth));
}

TextLayout::Lines TextLayout::Break(float wrapWidth) const
{
    Lines lines;
    for (std::size_t begin = 0;;) {
        // The outline takes its room on both sides, as Extent adds it again.
        const std::size_t end = EndOfLine(begin, Limit(wrapWidth) - 2 * Rim());
        lines.push_back(MakeLine(begin, end, wrapWidth > 0));
        // Tested after the line is added, so an empty text has one line, and a line break at the
        // very end is followed by an empty one. Other methods rely on there being a first line.
        if (end == cells.size()) {
            return lines;
        }
        // A line break belongs to no line, but a cell at which the line was wrapped opens the
        // next.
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
        // Kerning needs a neighbour on the same line, so the first cell goes without.
        width += cell.advance + (i > begin ? cell.kerning : 0);
        // The first cell stays however narrow the room is, which guarantees progress. Spaces may
        // stick out at the end of a line and do not cause a break.
        if (i == begin || cell.isSpace) {
            continue;
        }
        if (cells[i - 1].isSpace) {
            lastWord = i;
        }
        if (width > room) {
            // With cells 10 wide and room for 50, "aaa bbbb" exceeds it at the second `b` and
            // breaks before the first. A word that started the line is broken where it became too
            // wide.
            return lastWord > begin ? lastWord : BackToCluster(i, begin);
        }
    }
    return cells.size();
}

TextLayout::Line TextLayout::MakeLine(std::size_t begin, std::size_t end, bool trimsSpaces) const
{
    // A line without cells still needs a height. It takes the size of the line break that ends it,
    // if there is one, and else the style's.
    Line line{.begin = begin, .end = end, .em = begin == end ? style.size : 0};
    if (begin == end && end < cells.size()) {
        line.em = cells[end].em;
    }
    float pen = 0;
    for (std::size_t i = begin; i < end; ++i) {
        pen += cells[i].advance + (i > begin ? cells[i].kerning : 0);
        line.em = std::max(line.em, cells[i].em);
        // The pen moves over spaces, but the width follows only at the next visible cell. With
        // cells 10 wide, "ab" and two spaces measure 20 when trimmed, and 40 otherwise.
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
        // Rows may differ in height, as the tallest cell of each decides: two lines at 48 with a
        // line height of 1.15 add up to 110.4.
        extent.y += line.em * style.lineHeight;
    }
    return extent + 2 * Rim();
}

bool TextLayout::Fits(const Lines& lines, Vec2 room) const
{
    // The air above the first line and below the last need not fit: one em holds a line of outlined capitals.
    const float air = 2 * Rim() + std::max(style.lineHeight - 1, 0.0f) * lines.front().em;
    const Vec2 extent = Extent(lines);
    // A single line at 48 with a line height of 1.15 takes up 55.2, of which 7.2 is air, so it
    // fits a box 48 high.
    return extent.x <= Limit(room.x) && extent.y - air <= Limit(room.y);
}

float TextLayout::LargestFittingScale(const Box& box) const
{
    const auto fitsAt = [&](float factor) {
        // The box grows instead of the text shrinking: at 0.5, a box 200 wide offers room for 400.
        // Wrapped lines are therefore broken anew for each factor.
        return Fits(Break(box.wraps ? box.size.x / factor : 0), box.size / factor);
    };
    if (fitsAt(1)) {
        return 1;
    }
    // The smallest scale is returned if nothing larger fits, without having been tested, which is
    // why Arrange checks the fit again.
    float low = std::clamp(box.minScale, SMALLEST_SCALE, 1.0f);
    float high = 1;
    for (int step = 0; step < SHRINK_STEPS; ++step) {
        // `low` rises only to factors that fit and `high` falls only to ones that do not, so the
        // answer errs on the small side.
        const float middle = (low + high) / 2;
        (fitsAt(middle) ? low : high) = middle;
    }
    return low;
}

void TextLayout::CutToFit(Lines& lines, Vec2 room) const
{
    // The first line stays even if it is too high for the box.
    Lines kept{lines.front()};
    while (kept.size() < lines.size()) {
        kept.push_back(lines[kept.size()]);
        // Only the height is limited here, as widths are handled line by line below. The line
        // before the first that does not fit must show that text is missing, even if it is short
        // itself.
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
        // The dots are counted first. With room for 100, dots 20 wide and cells of 15, five cells
        // fit, as 20 + 75 = 95 and a sixth would make 110.
        for (float pen = dots; end < line.end && (pen += cells[end].advance + cells[end].kerning) <= width;) {
            ++end;
        }
        // Goes back to the start of a cluster that the cut would split, even if this leaves only
        // the dots.
        while (end > line.begin && end < line.end && cells[end].letter.index == cells[end - 1].letter.index) {
            --end;
        }
        // The dots follow directly after a word, not after a gap.
        while (end > line.begin && cells[end - 1].isSpace) {
            --end;
        }
        // The line keeps its em even if its largest letter was cut, so the rows below do not move.
        line = {line.begin, end, MakeLine(line.begin, end, false).width + dots, line.em, true};
    }
    lines = std::move(kept);
}

TextLayout::Cell TextLayout::EllipsisAfter(const Line& line) const
{
    const bool isEmpty = line.begin == line.end;
    // An empty last line begins past the last cell, so it asks that one for its paragraph. With no
    // cells at all, the next line does not use this.
    const std::size_t near = std::min(line.begin, cells.size() - 1);
    const std::uint8_t paragraphLevel = cells.empty() ? 0 : cells[near].paragraphLevel;
    // Takes the level of the paragraph, so the dots stand where reading ends: on the left in a
    // paragraph that reads from right to left. Their colour is that of the line's last cell, and
    // their index lies past all letters.
    Cell dots = MakeCell({.character = ELLIPSIS,
                          .index = length,
                          .size = line.em,
                          .color = isEmpty ? std::nullopt : cells[line.end - 1].letter.color},
                         paragraphLevel);
    dots.end = length;
    return dots;
}

void TextLayout::Arrange(const Box& box)
{
    scale = LargestFittingScale(box);
    // Lines are broken and cut at full size, in a box enlarged to match; only the placing applies
    // the scale.
    const Vec2 room = box.size / scale;
    Lines lines = Break(box.wraps ? room.x : 0);
    if (box.ellipsis && !Fits(lines, room)) {
        CutToFit(lines, room);
    }
    // Asked again after the cut, as even a line with an ellipsis may be too large for a tiny box.
    overflows = !Fits(lines, room);

    placed.clear();
    rows.clear();
    // In a box 100 high, text of 40 without an outline starts at 0, -30 or -60 for top, middle and
    // bottom. Text higher than the box gives a negative rest, and so sticks out evenly in the
    // middle.
    float top = -(box.size.y - Extent(lines).y * scale) * ShareBefore(box.verticalAlign) - Rim() * scale;
    for (const Line& line : lines) {
        PlaceLine(line, box, top);
        const Rect& area = rows.back().area;
        // One em of slack on each side, as letters can reach beyond their advances and their row.
        const Rect ink{area.min - line.em * scale, area.max + line.em * scale};
        // The first row replaces the bounds of an earlier arrangement, and later ones extend them.
        bounds = rows.size() == 1 ? ink : Rect{glm::min(bounds.min, ink.min), glm::max(bounds.max, ink.max)};
        top = area.min.y;
    }
}

void TextLayout::PlaceLine(const Line& line, const Box& box, float top)
{
    const float height = line.em * style.lineHeight * scale;
    // In a box 200 wide, a line of 120 without an outline starts at 0, 40 or 80 for left, centre
    // and right.
    const float left = (box.size.x - (line.width + 2 * Rim()) * scale) * ShareBefore(box.align) + Rim() * scale;
    const std::size_t first = placed.size();
    // Puts the baseline where capitals are centred in the row: with a height of 60 and capitals 30
    // high it lies 45 below the top, which leaves 15 above and below them.
    Vec2 pen{left, top - (height + CapHeight() * line.em * scale) / 2};

    std::vector<Cell> inReadingOrder(cells.begin() + static_cast<std::ptrdiff_t>(line.begin),
                                     cells.begin() + static_cast<std::ptrdiff_t>(line.end));
    if (line.cutShort) {
        inReadingOrder.push_back(EllipsisAfter(line));
    }
    const std::vector<FriBidiStrIndex> order = VisualOrder(inReadingOrder);
    for (std::size_t i = 0; i < order.size(); ++i) {
        // A copy, since `cells` must keep full size for the next arrangement.
        Cell cell = inReadingOrder[static_cast<std::size_t>(order[i])];
        // Kerning belongs between neighbours in reading order.
        pen.x += i > 0 && order[i - 1] + 1 == order[i] ? cell.kerning * scale : 0;
        cell.pen = pen;
        cell.em *= scale;
        cell.advance *= scale;
        cell.offset *= scale;
        pen.x += cell.advance;
        placed.push_back(cell);
    }
    // An empty last line has no cell to ask, and starts where the text ends.
    const int firstIndex = line.begin < cells.size() ? cells[line.begin].letter.index : length;
    rows.push_back({first, placed.size(), firstIndex, {{left, top - height}, {pen.x, top}}});
}

Rect TextLayout::CaretAt(int index) const
{
    // The search starts at the second row, so that an index before all others still finds the
    // first. An index at which a row starts belongs to that row, not to the end of the one before.
    const auto after = std::upper_bound(rows.begin() + 1, rows.end(), index,
                                        [](int wanted, const Row& row) { return wanted < row.firstIndex; });
    const Row& row = *std::prev(after);
    // Before the first cell at or after the index in reading order, or else after the row's last: on the left of a
    // cell that reads from left to right, and on the right of one that reads the other way.
    const Cell* next = nullptr;
    const Cell* last = nullptr;
    // Cells are placed in visual order, so their indices may go up and down, and the whole row has
    // to be searched.
    for (std::size_t i = row.begin; i < row.end; ++i) {
        const Cell& cell = placed[i];
        if (cell.letter.index >= index && (!next || cell.letter.index < next->letter.index)) {
            next = &cell;
        }
        if (!last || cell.letter.index > last->letter.index) {
            last = &cell;
        }
    }
    // Stays for a row without cells, where the right edge is the same as the left.
    float x = row.area.max.x;
    if (const Cell* beside = next ? next : last) {
        // Before `next` is its left side, and after `last` its right; reading from right to left
        // swaps both.
        const bool onLeft = (next != nullptr) != beside->IsRightToLeft();
        // The glyphs that one cluster became.
        x = onLeft ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
        for (std::size_t i = row.begin; i < row.end; ++i) {
            if (placed[i].letter.index == beside->letter.index) {
                x = onLeft ? std::min(x, placed[i].pen.x) : std::max(x, placed[i].pen.x + placed[i].advance);
            }
        }
    }
    return {{x, row.area.min.y}, {x, row.area.max.y}};
}

int TextLayout::IndexAt(Vec2 point) const
{
    // The first row whose lower edge is not above the point. Points above the text get the first
    // row, and the last is left out of the search so that points below it end up there.
    const auto row = std::find_if(rows.begin(), rows.end() - 1, [&](const Row& r) { return point.y >= r.area.min.y; });
    for (std::size_t i = row->begin; i < row->end; ++i) {
        const Cell& cell = placed[i];
        // The nearer side of a cell wins: one from 10 to 30 answers for points left of 20, and
        // beyond that the next cell does. The left side is where a cell starts if it reads from
        // left to right, and where it ends otherwise.
        if (point.x < cell.pen.x + cell.advance / 2) {
            return cell.IsRightToLeft() ? cell.end : cell.letter.index;
        }
    }
    // To the right of such a cell is its start in reading order, not the end of the line.
    if (row->end > row->begin && placed[row->end - 1].IsRightToLeft()) {
        return placed[row->end - 1].letter.index;
    }
    // Past the end of a line is before whatever broke it, which keeps the caret on that line.
    return row + 1 == rows.end() ? length : std::max(row[1].firstIndex - 1, row->firstIndex);
}
