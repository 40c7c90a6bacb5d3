/*
 * Draws small scenes on a recording screen and checks the vertices, draw calls and textures that
 * result. Squares carry a mark in their red channel, so MarksDrawn can read the drawing order back
 * from the vertices. The later tests follow sprite pages from first use to release and check how
 * bad names and manifests are reported.
 */
#include "engine/Stage.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "platform/FatalError.h"
#include "platform/headless/TemporaryFolder.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// A square that can be told from the others by its red.
Node& AddMarked(Node& parent, int mark, Vec2 position = {}, const Sprite& sprite = Image::Solid())
{
    Node& node = Stage::AddNode(parent, position, {100, 100});
    // Red is the top byte of the colour, so mark 5 becomes 0x050000 and comes back as r = 5.
    node.Add<Image>(sprite).color = Color::Hex(mark << 16);
    return node;
}

// Draws a frame, then lists the marks in drawing order. Only neighbouring repeats are merged: the
// vertices of one square give one entry, but a mark drawn again later is listed again.
std::vector<int> MarksDrawn(Stage& stage)
{
    stage.Advance();
    std::vector<int> marks;
    for (const platform::Vertex& vertex : stage.screen->Vertices()) {
        marks.push_back(vertex.r);
    }
    marks.erase(std::unique(marks.begin(), marks.end()), marks.end());
    return marks;
}

// Has a texture apart from the one of Image::Solid, so squares of the two kinds cannot share a
// draw call.
Sprite NewPicture()
{
    return Sprite::FromImage({1, 1, {255, 255, 255, 255}});
}

} // namespace

TEST(Drawing, GoesBySortingOrderThenDepthThenTreeOrder)
{
    Stage stage;
    Node& lifted = AddMarked(*stage.canvas, 1);
    lifted.sortingOrder = 5;
    AddMarked(lifted, 2).depth = 1;
    AddMarked(lifted, 3).sortingOrder = -1;
    Node& near = AddMarked(*stage.canvas, 4);
    near.depth = -2;
    AddMarked(near, 5).depth = 1;
    AddMarked(*stage.canvas, 6);
    AddMarked(*stage.canvas, 7);
    // Order -1 puts 3 first, whatever its parent's order. Within order 0 the greatest depth goes
    // first: 6 and 7 at 0 in tree order, 5 at -2 + 1 = -1, then 4 at -2. Square 2 inherits order 5
    // and, being deeper, goes before its parent 1.
    EXPECT_THAT(MarksDrawn(stage), ElementsAre(3, 6, 7, 5, 4, 2, 1));
}

TEST(Drawing, SkipsWhatCannotBeSeen)
{
    Stage stage;
    AddMarked(*stage.canvas, 1).SetActive(false);
    AddMarked(*stage.canvas, 2).Get<Image>()->SetEnabled(false);
    AddMarked(*stage.canvas, 3).Get<Image>()->SetAlpha(0);
    // The alpha is set on 4, the parent, and has to hide 5 as well.
    AddMarked(AddMarked(*stage.canvas, 4), 5).Parent()->alpha = 0;
    // The screen reaches 540 from its middle and this square starts at 550, so it is skipped and
    // its texture is never made.
    AddMarked(*stage.canvas, 6, {600, 0}, NewPicture());
    Node& window = AddMarked(*stage.canvas, 7);
    window.clips = true;
    // Spans 51 to 151, just beyond the window's upper edge at 50.
    AddMarked(window, 8, {0, 101});
    EXPECT_THAT(MarksDrawn(stage), ElementsAre(7));
    EXPECT_EQ(stage.screen->texturesMade, 0u);
}

TEST(Drawing, InheritsAlphaAndNestedClipsEvenWhenTurned)
{
    Stage stage;
    Node& outer = Stage::AddNode(*stage.canvas, {}, {40, 400});
    Node& inner = Stage::AddNode(outer, {}, {400, 20});
    outer.clips = inner.clips = true;
    outer.alpha = inner.alpha = 0.5f;
    AddMarked(inner, 1).SetRotation(30);
    stage.Advance();
    // The clips meet in a box 40 wide and 20 high around (540, 960), which the turned square still
    // covers. Alpha is 0.5 * 0.5 * 255, rounded to 64.
    EXPECT_EQ(stage.screen->Bounds().min, Vec2(520, 950));
    EXPECT_EQ(stage.screen->Bounds().max, Vec2(560, 970));
    EXPECT_EQ(stage.screen->Vertices().at(0).a, 64);
}

TEST(Drawing, JoinsAnEarlierCallOnlyPastWhatItDoesNotOverlap)
{
    Stage stage;
    const Sprite picture = NewPicture();
    AddMarked(*stage.canvas, 1, {}, picture);
    AddMarked(*stage.canvas, 2);
    AddMarked(*stage.canvas, 3, {50, 0}, picture);
    AddMarked(*stage.canvas, 4, {-100, 0}, picture);
    // Square 4 only touches the edge of 2 at -50, so it may join the call of 1. Square 3 overlaps
    // 2 and must be drawn after it, in a call of its own.
    EXPECT_THAT(MarksDrawn(stage), ElementsAre(1, 4, 2, 3));
    EXPECT_EQ(stage.screen->calls.size(), 3u);
}

TEST(Drawing, AClippedListOfRowsCostsTheCallsOfOneRow)
{
    Stage stage;
    Node& list = Stage::AddNode(*stage.canvas, {}, {1000, 1500});
    list.clips = true;
    const Sprite frame = NewPicture();
    const Sprite badge = NewPicture();
    for (int i = 0; i < 100; ++i) {
        // The first row spans 740 to 840 and is cut by the list's edge at 750; most of the others
        // lie below the list.
        Node& row = AddMarked(list, 1, {0, 790 - 100 * i}, frame);
        AddMarked(row, 2, {}, badge).Add<Text>(std::to_string(i), TextStyle{.outline = 0.1f});
    }
    stage.Advance();
    // One call each for the frames, the badges and the texts, however many rows there are.
    EXPECT_EQ(stage.screen->calls.size(), 3u);
}

TEST(Drawing, ANineSliceSharesItsEdgesAndAFillCutsIt)
{
    Stage stage;
    Image& bar = stage.Place<Image>({0.3f, 0.7f}, {601, 333}, "kit/bar_fill_green");
    ASSERT_TRUE(bar.sprite.IsSliced());
    stage.Advance();
    // Holds exact values, so a slice line worked out differently by two neighbouring cells would
    // add a fifth column.
    std::set<float> columns;
    for (const platform::Vertex& vertex : stage.screen->Vertices()) {
        columns.insert(vertex.x);
    }
    ASSERT_EQ(columns.size(), 4u);
    EXPECT_NEAR(*std::next(columns.begin()) - *columns.begin(), bar.sprite.Slice().left, 0.1);

    bar.fill = 0.25f;
    stage.Advance();
    EXPECT_NEAR(stage.screen->Bounds().Size().x, 601 * 0.25, 0.1);
}

TEST(Sprites, ShareAPageThatIsLoadedWhenDrawnAndFreedWithItsLastUser)
{
    Stage stage;
    Node& first = AddMarked(*stage.canvas, 1, {}, "icons/coin");
    // Keeps the page in use without drawing it, so the page must outlive the first node and go as
    // soon as this is cleared.
    Sprite second = "icons/coin";
    EXPECT_EQ(stage.screen->texturesMade, 0u);
    stage.Advance();
    first.Destroy();
    stage.Advance(0.1);
    EXPECT_EQ(stage.screen->textures.size(), 1u);
    second = {};
    EXPECT_TRUE(stage.screen->textures.empty());
}

TEST(Sprites, APageOutlastsTheSwapOfOneSceneForAnother)
{
    Stage stage;
    Scenes::Register("Coin", [](Node& root) { AddMarked(root, 1, {}, "icons/coin"); });
    for (int i = 0; i < 2; ++i) {
        Scenes::Load("Coin");
        stage.Advance();
    }
    // Counts textures made, not those alive: a page dropped between the two scenes and loaded
    // again would give 2.
    EXPECT_EQ(stage.screen->texturesMade, 1u);
}

TEST(Sprites, AnUnknownNameIsReportedAndDrawsNothing)
{
    Stage stage;
    AddMarked(*stage.canvas, 1, {}, "icons/no_such_thing");
    EXPECT_THAT(MarksDrawn(stage), ElementsAre());
    EXPECT_THAT(stage.errors, ElementsAre(HasSubstr("icons/no_such_thing")));
}

TEST(Sprites, AMissingPageOrDamagedManifestIsFatalBeforeAnythingIsDrawn)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"({"pages": ["gone.png"], "sprites": {}})", "gone.png is missing"},
        {R"({"pages": [)", "sprites.json is damaged"},
    };
    for (const auto& [manifest, complaint] : cases) {
        const platform::TemporaryFolder folder;
        const std::filesystem::path& path = folder.Path();
        auto files = std::make_unique<platform::Files>(platform::Folders{path, path, path, path});
        files->Write(path / "sprites.json", manifest);
        Stage stage;
        // The stage must be up first, as it provides the current host. The first sprite lookup
        // then reads the bad manifest.
        platform::Current().files.swap(files);
        EXPECT_THAT([] { Sprite::Exists("icons/coin"); },
                    testing::ThrowsMessage<platform::FatalError>(HasSubstr(complaint)));
        // Puts the stage's own files back before it is torn down.
        platform::Current().files.swap(files);
    }
}

TEST(Sprites, EachRunLoadsItsOwnTexturesAndLeavesNoneBehind)
{
    for (int run = 0; run < 2; ++run) {
        Stage stage;
        AddMarked(*stage.canvas, 1, {}, "icons/coin").Add<Text>("7");
        stage.Advance();
        EXPECT_EQ(stage.screen->textures.size(), 2u);
        // Ends only the engine; the screen lives on and can still be asked what was left behind.
        stage.engine.reset();
        EXPECT_TRUE(stage.screen->textures.empty());
    }
}
