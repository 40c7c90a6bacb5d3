/*
 * Bakes small SVG sources written into a temporary bakery and checks the outcome as a player would
 * meet it, by reading pixels back from the finished pages. The helpers build the sources: one
 * makes a paint, another a square that refers to a paint by id without defining it. A test writes
 * its sources, bakes, then looks sprites up through the manifest, so the bake has to come before
 * any pixel is read. The remaining checks compare the bake's summary line or its refusal.
 */
#include "baker/Bakery.h"

#include <png.h>

namespace {

constexpr std::string_view SQUARE = R"(<rect width="16" height="16"/>)";

// The attributes go unescaped into the root tag, and the size is the width and height of the
// viewBox.
std::string Svg(std::string_view body, std::string_view attributes = "", std::string_view size = "16 16")
{
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {}" {}>{}</svg>)", size, attributes,
                       body);
}

// A gradient with a single stop paints one flat colour, so any one pixel proves which definition
// was used. The colour is an argument and not part of the format string, so "{{body}}" reaches the
// file with both pairs of braces.
std::string SharedPaint(std::string_view id, std::string_view colour)
{
    return Svg(
        fmt::format(R"(<defs><linearGradient id="{}"><stop stop-color="{}"/></linearGradient></defs>)", id, colour));
}

std::string Painted(std::string_view id, std::string_view attributes = "")
{
    // The raw string needs its own delimiter x, because the text holds a bracket followed by a
    // quote, which would end a plain one.
    return Svg(fmt::format(R"x(<rect width="16" height="16" fill="url(#{})"/>)x", id), attributes);
}

/// The pixel of the baked page at an offset from the sprite's corner, as "rrggbbaa".
std::string PixelOf(const Bakery& bakery, const std::string& name, int x = 8, int y = 8)
{
    const nlohmann::json manifest = bakery.Manifest("sprites.json");
    const nlohmann::json& sprite = manifest.at("sprites").at(name);
    const std::string page = manifest.at("pages").at(sprite.at("page").get<size_t>());

    // libpng's simplified reader demands the version before the first call and the format before
    // the second.
    png_image png{.version = PNG_IMAGE_VERSION};
    EXPECT_TRUE(png_image_begin_read_from_file(&png, (bakery.root / "out" / page).c_str()));
    EXPECT_LE(std::max(png.width, png.height), 2048U);
    png.format = PNG_FORMAT_RGBA;
    std::vector<std::array<uint8_t, 4>> pixels(png.width * png.height);
    EXPECT_TRUE(png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr));
    // The rect starts with left and top in page pixels. With a corner at (2, 2) on a page 64 wide,
    // the default offset gives 10 * 64 + 10 = 650. Negative offsets reach into the margin.
    const size_t index = (sprite["rect"][1].get<int>() + y) * png.width + sprite["rect"][0].get<int>() + x;
    // Each byte becomes two hex digits, so 31, 155, 240, 255 reads "1f9bf0ff".
    return fmt::format("{:02x}", fmt::join(pixels.at(index), ""));
}

} // namespace

TEST(BakedPictures, VariantsColourTheNearestSharedDefinition)
{
    Bakery bakery;
    bakery.Write("art/_shared/paint.svg", SharedPaint("paint", "{{body}}"));
    // The same id again, closer to the tile and with another colour key. The tile's blue must
    // therefore differ from the box's blue.
    bakery.Write("art/kit/_paint.svg", SharedPaint("paint", "{{lip}}"));
    bakery.Write("art/board/box.svg", Painted("paint", R"(data-variants="blue red" data-name="BOX_{{VARIANT}}")"));
    bakery.Write("art/kit/tile.svg", Painted("paint", R"(data-variants="blue")"));

    EXPECT_EQ(bakery.Bake("pictures"), "3 sprites, 3 rendered\n");
    EXPECT_EQ(PixelOf(bakery, "board/BOX_BLUE"), "1f9bf0ff");
    EXPECT_EQ(PixelOf(bakery, "board/BOX_RED"), "f23d4dff");
    EXPECT_EQ(PixelOf(bakery, "kit/tile_blue"), "0d5fb8ff");
}

TEST(BakedPictures, PlacedSpritesKeepTheirOwnIds)
{
    Bakery bakery;
    // Both variants of the box refer to the one id "paint" in different colours. If the ids met
    // inside the pair, both squares would come out alike.
    bakery.Write("art/_paint.svg", SharedPaint("paint", "{{body}}"));
    bakery.Write("art/a/box.svg", Painted("paint", R"(data-variants="blue red")"));
    bakery.Write("art/a/pair.svg", Svg(R"(<use href="sprite:a/box_blue" width="8" height="8"/>)"
                                       R"(<use href="sprite:a/box_red" x="8" y="8" width="8" height="8"/>)"));
    bakery.Bake("pictures");

    EXPECT_EQ(PixelOf(bakery, "a/pair", 4, 4), "1f9bf0ff");
    EXPECT_EQ(PixelOf(bakery, "a/pair", 12, 12), "f23d4dff");
    // This point is right of the blue square and above the red one, so it must stay clear.
    EXPECT_THAT(PixelOf(bakery, "a/pair", 12, 2), testing::EndsWith("00"));
}

TEST(BakedPictures, EdgesFilterWithoutFringes)
{
    Bakery bakery;
    bakery.Write("art/a/half.svg", Svg(R"(<rect width="8" height="16" fill="#fff" opacity=".5"/>)"));
    bakery.Bake("pictures");

    // Half of 255 rounds to 128, which is 80 in hex. Premultiplied white would read "80808080"
    // instead.
    EXPECT_EQ(PixelOf(bakery, "a/half", 4, 4), "ffffff80") << "straight alpha";
    EXPECT_EQ(PixelOf(bakery, "a/half", -1, -1), "ffffff80") << "the margin repeats the edge";
    // Column 8 is the first clear one. Were it black, filtering across the edge would mix grey
    // into the white.
    EXPECT_EQ(PixelOf(bakery, "a/half", 8, 4), "ffffff00") << "clear pixels take their neighbours' colour";
}

TEST(BakedPictures, SizesAndSlicesStayInUnitsWhateverTheScale)
{
    Bakery bakery;
    bakery.Write("art/a/frame.svg", Svg(SQUARE, R"(data-scale="2" data-slice="1 2 3 4")"));
    bakery.Write("art/a/sky.svg",
                 Svg(R"(<rect width="100" height="4088" fill="#f00"/>)", R"(data-blur="16")", "100 4088"));
    bakery.Bake("pictures");

    const nlohmann::json sprites = bakery.Manifest("sprites.json")["sprites"];
    EXPECT_EQ(sprites["a/frame"]["rect"][2], 32);
    EXPECT_EQ(sprites["a/frame"]["size"], nlohmann::json({16, 16}));
    EXPECT_EQ(sprites["a/frame"]["slice"], nlohmann::json({1, 2, 3, 4}));
    // 2044 is half of 4088, and 4088 is more than the 2048 pixels a page may measure.
    EXPECT_EQ(sprites["a/sky"]["rect"][3], 2044) << "shrunk to fit a page";
    EXPECT_EQ(sprites["a/sky_blurred"]["size"], sprites["a/sky"]["size"]);
    EXPECT_EQ(PixelOf(bakery, "a/sky_blurred", 0, 0), "ff0000ff") << "a blur does not fade at the edge";
}

TEST(BakedPictures, AFullPageSpillsOntoTheNextWithoutOverlap)
{
    const std::map<std::string, std::string> colours = {
        {"blue", "1f9bf0ff"}, {"green", "52c227ff"}, {"red", "f23d4dff"}, {"yellow", "ffc01fff"}};
    Bakery bakery;
    // Three sprites of 600 fit across 2048 pixels but a fourth would need 2400, so a page holds
    // nine and these twelve take two.
    for (const char* copy : {"a", "b", "c"}) {
        bakery.Write(fmt::format("art/kit/{}.svg", copy), Svg(R"(<rect width="600" height="600" fill="{{body}}"/>)",
                                                              R"(data-variants="blue green red yellow")", "600 600"));
    }
    bakery.Bake("pictures");

    EXPECT_EQ(bakery.Manifest("sprites.json")["pages"].size(), 2U);
    for (const auto& [variant, colour] : colours) {
        // Looking at the last pixel of one copy and the first of another shows up a neighbour
        // drawn over either corner.
        EXPECT_EQ(PixelOf(bakery, "kit/a_" + variant, 599, 599), colour);
        EXPECT_EQ(PixelOf(bakery, "kit/c_" + variant, 0, 0), colour);
    }
}

TEST(BakedPictures, OnlyWhatChangedIsRenderedAgain)
{
    Bakery bakery;
    bakery.Write("art/_paint.svg", SharedPaint("paint", "#f00"));
    bakery.Write("art/a/painted.svg", Painted("paint"));
    bakery.Write("art/a/placing.svg", Svg(R"(<use href="sprite:a/painted"/>)"));
    bakery.Write("art/b/plain.svg", Svg(SQUARE));
    EXPECT_EQ(bakery.Bake("pictures"), "3 sprites, 3 rendered\n");
    EXPECT_EQ(bakery.Bake("pictures"), "3 sprites, 0 rendered\n");

    bakery.Write("art/_paint.svg", SharedPaint("paint", "#0f0"));
    // The painted sprite uses the changed paint and the placing one contains the painted one, so
    // both are stale, while the plain one is not.
    EXPECT_EQ(bakery.Bake("pictures"), "3 sprites, 2 rendered\n");
    EXPECT_EQ(PixelOf(bakery, "a/placing"), "00ff00ff");

    std::filesystem::remove(bakery.root / "assets/art/b/plain.svg");
    EXPECT_EQ(bakery.Bake("pictures"), "2 sprites, 0 rendered\n");
    EXPECT_FALSE(std::filesystem::exists(bakery.root / "out/atlas/b-0.png"));
}

TEST(BakedPictures, ABrokenSourceIsNamed)
{
    const std::pair<std::string, std::string> cases[] = {
        {"<svg><g></svg>", "line 1"},
        {"", "empty"},
        {"<svg/>", "viewBox"},
        {Painted("nowhere"), "#nowhere"},
        {Painted("twice"), "defined in both"},
        {Svg(R"(<use href="#nowhere"/>)"), "#nowhere"},
        {Svg("<filter><feDropShadow/></filter>"), "feDropShadow"},
        {Svg("<text>Hi</text>"), "<text>"},
        {Svg(R"(<rect fill="{{body}}"/>)"), "{{body}}"},
        {Svg(R"(<use href="sprite:a/absent"/>)"), "a/absent"},
        {Svg(R"(<use href="sprite:a/bad"/>)"), "inside itself"},
        {Svg(R"(<image href="emoji:41"/>)"), "no emoji"},
        {Svg(SQUARE, R"(data-slice="9 0 9 0")"), "data-slice"},
        {Svg(SQUARE, R"(data-variants="a b" data-name="same")"), "also comes from"},
    };
    // The two files that share an id stay in place for all cases, yet only the case that refers to
    // "twice" expects a complaint about it.
    Bakery bakery;
    bakery.Write("art/_shared/one.svg", SharedPaint("twice", "#f00"));
    bakery.Write("art/_shared/two.svg", SharedPaint("twice", "#00f"));
    for (const auto& [svg, reason] : cases) {
        // Each case overwrites the same file, which is why "sprite:a/bad" is a picture placed in
        // itself. The slice case fails because 9 + 9 exceeds the 16 units available.
        bakery.Write("art/a/bad.svg", svg);
        bakery.ExpectRefusal("pictures", "art/a/bad.svg", reason);
    }
}
