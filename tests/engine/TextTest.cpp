/*
 * Checks text from markup to pixels. ParseRichText turns tags into letters with styles, TextLayout
 * wraps, shrinks and orders them, Typeface finds and renders glyphs, and Text draws the result.
 * Layout tests use a headless Stage and ask the label or layout directly; most drawing tests use
 * the recorded Stage and must play a frame before they look at its vertices or textures.
 */
#include "engine/text/Text.h"

#include "engine/Stage.h"
#include "engine/base/Utf8.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Typeface.h"
#include "platform/FatalError.h"

#include <gtest/gtest.h>

#include <set>

namespace {

constexpr const char* SENTENCE = "Tap two or more blocks of one colour to clear them away.";
constexpr TextStyle OUTLINED{.size = 50, .outline = 0.12f, .drop = 0.08f};

// Writes the parsed letters back as plain text, with a sprite as its number in brackets. Tags that
// were obeyed vanish and rejected ones stay, so comparing with the input shows which were taken.
std::string Printed(std::string_view text, Markup markup)
{
    std::string printed;
    for (const Letter& letter : ParseRichText(text, markup)) {
        printed += letter.sprite == Letter::NO_SPRITE ? utf8::Encode({&letter.character, 1})
                                                      : fmt::format("[{}]", letter.sprite);
    }
    return printed;
}

Text& AddParagraph(Stage& stage, Vec2 size, const char* text = SENTENCE)
{
    Text& label = stage.Place<Text>({}, size, text, OUTLINED);
    label.wraps = true;
    return label;
}

// The caret is as tall as its line, so this shows the scale at which the label was laid out.
float LineHeight(const Text& label)
{
    return label.CaretAt(0).Size().y;
}

} // namespace

TEST(RichText, AWrongTagPrintsAsItIs)
{
    for (const char* text :
         {"<", "<>", "a<i", "<b>x</b>", "<size=>", "<size=0>", "<size=-4>", "<size=900>", "<size=4x>",
          "<size=4294967336>", "<color=red>", "<color=#12345>", "<color=#GG0000FF>", "<sprite=16>", "<sprite=-1>",
          "<sprite=>", "<sprite= 1>", "<sprite=\u0663>", "1 < 2 > 0"}) {
        EXPECT_EQ(Printed(text, Markup::Rich), text);
    }
}

TEST(RichText, ObeysOnlyTheTagsOfItsMarkup)
{
    // The first "<" opens no tag and is printed, yet must not hide the size tag right behind it.
    // Under Rich the closing </i> is dropped although nothing opened it.
    const char* text = "<<size=90>a<sprite=15></size></i>";
    EXPECT_EQ(Printed(text, Markup::None), text);
    EXPECT_EQ(Printed(text, Markup::Emoji), "<<size=90>a[15]</size></i>");
    EXPECT_EQ(Printed(text, Markup::Rich), "<a[15]");
}

TEST(RichText, TagsNestAndMayCloseOutOfOrder)
{
    // Closing a size returns to the one around it: a has 30, b has 20 and c has none. The colour
    // closes before the italics that were opened inside it, and d has neither.
    const auto letters =
        ParseRichText("<size=20><color=#FF000080><i><size=30>a</size>b</size>c</color></i>d", Markup::Rich);
    ASSERT_EQ(letters.size(), 4u);
    EXPECT_EQ(letters[0].size, 30);
    EXPECT_EQ(letters[1].size, 20);
    EXPECT_EQ(letters[2].size, std::nullopt);
    EXPECT_EQ(letters[2].color, Color::Hex(0xff0000, 128 / 255.0f));
    EXPECT_TRUE(letters[2].italic);
    EXPECT_FALSE(letters[3].color || letters[3].italic);
}

TEST(RichText, MalformedBytesCannotSwallowATag)
{
    // 0xC3 announces a two-byte character, so a decoder that trusted it would eat the "<" of the
    // closing tag. Each bad byte becomes one replacement character instead.
    EXPECT_EQ(Printed("\xff<i>a\xc3</i>", Markup::Rich), "\uFFFDa\uFFFD");
}

TEST(TextLayout, ALabelOfItsPreferredSizeNeitherShrinksNorWrapsAnew)
{
    Stage stage(Stage::Mode::Headless);
    Text& label = AddParagraph(stage, {});
    // The uneven step tries many widths, so that line breaks fall in different places and rounding
    // gets a chance to go wrong.
    for (float width = 70; width < 1400; width += 13.37f) {
        const Vec2 size = label.PreferredSize(width);
        EXPECT_LE(size.x, width + 0.1f);
        label.GetNode().SetSize(size);
        // Asking again with the returned width must give exactly the same size. A width rounded
        // down even slightly could push a word to the next row.
        EXPECT_EQ(label.PreferredSize(size.x), size);
        EXPECT_NEAR(LineHeight(label), OUTLINED.size * OUTLINED.lineHeight, 0.01) << width;
        EXPECT_FALSE(label.Overflows());
    }
}

TEST(TextLayout, WrapsAtSpacesAndInsideOnlyAWordThatIsTooWide)
{
    Stage stage(Stage::Mode::Headless);
    Text& label = AddParagraph(stage, {300, 0}, "one two wwwwwwwwwwww");
    // The row of a caret, counted from the top: y grows upwards, so the drop from the first caret
    // is divided by the line height.
    const auto row = [&](int index) {
        return std::lround((label.CaretAt(0).max.y - label.CaretAt(index).max.y) / LineHeight(label));
    };
    // Index 7 is the end of "two", 8 the start of the long word and 20 the end of the text. The
    // long word first moves to a row of its own and is then broken inside.
    EXPECT_EQ(row(7), 0);
    EXPECT_EQ(row(8), 1);
    EXPECT_EQ(row(20), 2);
    EXPECT_FALSE(label.Overflows());
}

TEST(TextLayout, ShrinksToFitThenOverflowsOrIsCutShort)
{
    Stage stage;
    Text& label = stage.Place<Text>({}, {}, SENTENCE, OUTLINED);
    // A width of 0 sets no limit, so this is the sentence on one line at full size.
    const float width = label.PreferredSize(0).x;
    const float fullHeight = LineHeight(label);

    label.GetNode().SetSize({width * 0.7f, 0});
    // At 0.7 of the width the text shrinks to 0.7. At 0.3 it stops at minScale, which is still too
    // wide, so it overflows.
    EXPECT_NEAR(LineHeight(label) / fullHeight, 0.7, 0.01);
    EXPECT_FALSE(label.Overflows());

    label.GetNode().SetSize({width * 0.3f, 0});
    EXPECT_NEAR(LineHeight(label) / fullHeight, label.minScale, 0.01);
    EXPECT_TRUE(label.Overflows());

    label.ellipsis = true;
    stage.Advance();
    EXPECT_FALSE(label.Overflows());
    // The cut text may end up to 25 pixels short of the box or 5 beyond it, as the cut falls
    // between letters.
    EXPECT_NEAR(stage.screen->Bounds().Size().x, width * 0.3f - 10, 15);
}

TEST(TextLayout, EveryCaretPlaceLeadsBackToItsIndex)
{
    Stage stage(Stage::Mode::Headless);
    for (const char* text : {"", "héllo wide Привет\n\nend\n", "محمد علي", "דנה כהן"}) {
        const Text& label = AddParagraph(stage, {260, 600}, text);
        // The range includes the place after the last character, so the empty text is tried once,
        // at index 0. Line breaks and right-to-left text must also map back.
        for (int index = 0; index <= utf8::Length(text); ++index) {
            EXPECT_EQ(label.IndexAt(label.CaretAt(index).Centre()), index);
        }
    }
}

TEST(TextLayout, NamesInEveryScriptTakeAFontThatHasThemAndReadInTheirOrder)
{
    struct Case {
        const char* name;
        /// Where the cells' characters start, from left to right, or empty for the order in which they are written.
        std::vector<int> shown;
        /// Whether the first letter joins or stacks with the next, and so takes another glyph than its own.
        bool joins = false;
    };
    const std::vector<Case> cases{
        {"Zoë Ångström-Núñez", {}},
        {"Αλέξανδρος", {}},
        {"Пётр Ильич", {}},
        {"محمد", {3, 2, 1, 0}, true},
        {"דנה 22", {4, 5, 3, 2, 1, 0}},
        {"क्षमा", {}, true},
        {"สมชาย", {}},
        {"王小明", {}},
        {"佐藤さくら", {}},
        {"김민준", {}},
    };
    Stage stage(Stage::Mode::Headless);
    for (const Case& each : cases) {
        TextLayout layout(each.name, Markup::None, {});
        layout.Arrange({.size = {2000, 200}});
        std::vector<int> shown;
        std::set<const Typeface*> faces;
        float pen = -1;
        // The cells come from left to right, as the check of pen.x demands, so the indices
        // collected in shown give the visual order. In the Hebrew case the digits 4 and 5 stand
        // leftmost, yet keep their own order.
        for (const TextLayout::Cell& cell : layout.Placed()) {
            if (cell.isSpace) {
                shown.push_back(cell.letter.index);
                continue;
            }
            ASSERT_TRUE(cell.glyph.face) << each.name;
            // Glyph 0 is the one that a font shows for a character it lacks.
            EXPECT_NE(cell.glyph.id, 0u) << each.name << " " << cell.letter.index;
            EXPECT_NE(cell.glyph.face->FindOwn(cell.letter.character).id, 0u) << each.name;
            EXPECT_GE(cell.pen.x, pen) << each.name;
            pen = cell.pen.x;
            // Digits may come from another font than the letters, so they don't count towards the
            // single face.
            if (!utf8::IsDigit(cell.letter.character)) {
                faces.insert(cell.glyph.face);
            }
            // One character can take several glyphs; neighbours with the same index are noted
            // once.
            if (shown.empty() || shown.back() != cell.letter.index) {
                shown.push_back(cell.letter.index);
            }
            if (cell.letter.index == 0) {
                // Compares the glyph after shaping with the one that the font gives the character
                // alone. They differ when the first letter joins its neighbour.
                EXPECT_EQ(cell.glyph.id != cell.glyph.face->FindOwn(cell.letter.character).id, each.joins) << each.name;
            }
        }
        // One font for all the letters of a name, as a mix of styles reads as a mistake.
        EXPECT_EQ(faces.size(), 1u) << each.name;
        if (each.shown.empty()) {
            EXPECT_TRUE(std::ranges::is_sorted(shown)) << each.name;
        } else {
            EXPECT_EQ(shown, each.shown) << each.name;
        }
    }
}

TEST(TextLayout, ACharacterThatNoFontHasIsTheBox)
{
    Stage stage(Stage::Mode::Headless);
    // U+0378 is unassigned, so no font should have it. It sits between two characters that are
    // found, and must become glyph 0 without spoiling them.
    TextLayout layout("🦊\u0378b", Markup::None, {});
    layout.Arrange({.size = {500, 100}});
    std::vector<std::uint32_t> ids;
    for (const TextLayout::Cell& cell : layout.Placed()) {
        ids.push_back(cell.glyph.id);
    }
    EXPECT_EQ(ids.size(), 3u);
    EXPECT_EQ(std::ranges::count(ids, 0u), 1);
    EXPECT_EQ(ids[1], 0u);
}

TEST(TextDrawing, AnEmojiOfASystemFontIsDrawnInItsOwnColours)
{
    Stage stage;
    stage.Place<Text>({}, {400, 200}, "🦊", TextStyle{.size = 80, .fill = Color::Black(), .outline = 0.1f});
    stage.Advance();
    // Four vertices are a single quad, so the outline adds none for an emoji. White vertices leave
    // the texture's colours as they are, despite the black fill.
    ASSERT_EQ(stage.screen->Vertices().size(), 4u);
    for (const platform::Vertex& vertex : stage.screen->Vertices()) {
        EXPECT_TRUE(vertex.r == 255 && vertex.g == 255 && vertex.b == 255);
    }
}

TEST(Typefaces, KernAndFallBack)
{
    Stage stage(Stage::Mode::Headless);
    Typeface& face = Typeface::Of(Font::Display);
    EXPECT_LT(face.Kerning(U'A', U'V'), 0);
    EXPECT_EQ(face.Find(U'A').face, &face);
    EXPECT_NE(face.Find(U'Ж').face, &face);
    EXPECT_NE(face.Find(U'Ж').id, 0u);
}

TEST(Typefaces, AThickOutlineLeavesNoHoleInASmallCounter)
{
    Stage stage(Stage::Mode::Headless);
    Typeface& face = Typeface::Of(Font::Display);
    const Typeface::Bitmap eight = face.Render(face.Find(U'8').id, {.em = 170, .outline = 27});
    // Keeps the loop below from passing on an empty bitmap.
    ASSERT_GT(eight.height, 170);
    for (int row = 2; row < eight.height - 2; ++row) {
        // Walks down the middle column, through both counters of the 8. The two rows at each edge
        // are skipped, as coverage may fade there.
        ASSERT_EQ(eight.coverage[row * eight.width + eight.width / 2], 255) << row;
    }
}

TEST(Typefaces, AMissingOrDamagedFileIsFatal)
{
    Stage stage(Stage::Mode::Headless);
    EXPECT_THROW(Typeface(*stage.host.files, "fonts/none.otf"), platform::FatalError);
    // This path names a file that is no font, where the one above names none at all.
    EXPECT_THROW(Typeface(*stage.host.files, "sounds.json"), platform::FatalError);
}

TEST(TextDrawing, CapitalsAtRestLieOnWholePixelsInTheMiddle)
{
    Stage stage;
    // The fractional position would put the corners between pixels if the drawing did not round
    // them. With capitals alone, the middle of the bounds is the middle of the letters.
    stage.Place<Text>({0.3f, 0.2f}, {400, 200}, "HEH", TextStyle{.size = 61});
    stage.Advance();
    for (const platform::Vertex& vertex : stage.screen->Vertices()) {
        EXPECT_EQ(Vec2(vertex.x, vertex.y), glm::round(Vec2(vertex.x, vertex.y)));
    }
    EXPECT_NEAR(stage.screen->Bounds().Centre().y, 960, 1);
}

TEST(TextDrawing, ATweenOfScaleRendersAGlyphAtFewSizes)
{
    Stage stage;
    Text& label = stage.Place<Text>({}, {}, "A");
    label.Animate().Scale(2, 1);
    stage.Advance(2);
    // The scale changes over about 60 frames. Rendering the glyph anew for each would upload a
    // texture about as often.
    EXPECT_LE(stage.screen->updates, 5);
}

TEST(TextDrawing, TheGlyphCacheStaysBoundedAndLosesNoGlyph)
{
    Stage stage;
    Text& label = stage.Place<Text>({}, {}, "WM", TextStyle{.size = 300});
    for (int step = 0; step < 80; ++step) {
        // Every step asks for a new size, from 301 to 380, so old glyphs must make room. Two
        // letters are 8 vertices, and the second frame shows that both survive the change.
        label.style.size += 1;
        for (int frame = 0; frame < 2; ++frame) {
            stage.Advance();
            ASSERT_EQ(stage.screen->Vertices().size(), 8u);
            ASSERT_LE(stage.screen->textures.size(), 2u);
        }
    }
    // Proves that textures were really replaced; otherwise the limit of two would hold without
    // being tested.
    EXPECT_GT(stage.screen->texturesMade, 2u);
}
