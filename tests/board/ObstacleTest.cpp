/*
 * Plays moves on boards drawn as text, one character to a tile, and compares the rows, reported
 * objectives and sounds afterwards. The first tests drive a table of single-tile obstacles through
 * their stages, beside cleared pairs and under a power. Later ones set up one special rule each,
 * and the last take on objects that cover a square of four tiles. Rows run from top to bottom and
 * a space is a gap, so (0, 2) is the first character of the third string. Unless a test names
 * other colours, emptied tiles refill with purple.
 */
#include "board/objects/BoardObject_Clock.h"
#include "board/objects/Racks.h"
#include "support/board/TestBoard.h"

#include <gmock/gmock.h>

using enum GameObjectiveType;
using testing::Contains;

namespace {

// One obstacle and the course it must take. A string has one character more than the hits it
// describes: "21#p" is three hits, the last of which breaks it. A string that does not end in 'p'
// says that the obstacle survives, so "xx" is one hit without effect.
struct Stages {
    /// What the tile shows at first and after each hit; 'p' is the block that replaces it.
    std::string_view byGroup;
    // Differs from byGroup where a purple pair next door does nothing but a power does: "xx"
    // against "xp".
    std::string_view byPower;
    // Must be reported once, by the hit that breaks the obstacle, and not by the hits before it.
    GameObjectiveType objective;
    // Must be heard by the end of a course that breaks the obstacle, and must be absent after one
    // that does not.
    const char* firstSound;
};

constexpr Stages STAGES[] = {
    {"#p", "#p", OBJECTIVE_BOX, "fx/GAME_BOX_EXPLOSION"},
    {"21#p", "21#p", OBJECTIVE_BOX, "fx/CHAINS_BREAK"},
    {"xx", "xp", OBJECTIVE_BOX_COLOR, "fx/GAME_BOX_EXPLOSION"},
    {"^^", "^p", OBJECTIVE_TREE_COLOR, "fx/GAME_TREE_EXPLOSION"},
    {"IJKp", "IJKp", OBJECTIVE_ICE, "fx/GAME_ICE_EXPLOSION"},
    {"XX", "Xp", OBJECTIVE_ICE_BOX, "fx/ICE_BOX_CRACK"},
    {"~p", "~p", OBJECTIVE_QUICKSAND, "fx/QUICKSAND_EXPLOSION"},
    {"fsp", "fsp", OBJECTIVE_POISON_SLIME, "fx/SLIME_BOTTLE_BREAK_2"},
    {"lLp", "lLp", OBJECTIVE_LIGHTBULB, "fx/LIGHTBULB_ON"},
    {"tp", "tp", OBJECTIVE_TV, "fx/TV_OFF"},
    {"op", "op", OBJECTIVE_BEACHBALL, "fx/BEACHBALL_EXPLOSION"},
    {"eEp", "eEp", OBJECTIVE_EGG, "fx/GAME_EGG_EXPLOSION"},
    {"$$", "$p", OBJECTIVE_PIG, "fx/GAME_PIG_EXPLOSION"},
};

// Hits by a power instead of a tap. It waits for the board to rest, so callers can compare rows
// straight away.
void UseWand(TestBoard& board, int x, int y)
{
    board->SpawnUserPower(board.Tile(x, y), UserPowerType::WAND);
    board.Settle();
}

// Runs one obstacle through its stages, one call of hit for each character after the first. The
// same board is kept throughout, so every hit meets the state that the one before it left.
void ExpectStages(const Stages& row, std::string_view stages, const std::function<void(TestBoard&)>& hit)
{
    SCOPED_TRACE(stages);
    // "21#p" gives the board "2pp". The purple pair refills with purple, so it can be tapped again
    // for each stage.
    TestBoard board(Drawing{std::string{stages.front()} + "pp"});
    for (const char expected : stages.substr(1)) {
        // Checked before every hit, so a report that comes a stage too early fails here and not
        // just in the final count.
        EXPECT_EQ(board.record.reports[row.objective], 0);
        hit(board);
        EXPECT_EQ(board.Rows()[0][0], expected);
    }
    const bool broke = stages.back() == 'p';
    EXPECT_EQ(board.record.reports[row.objective], broke ? 1 : 0);
    EXPECT_EQ(std::ranges::count(board.Sounds(), row.firstSound) > 0, broke);
}

} // namespace

TEST(Obstacles, GoThroughTheirStagesBesideClearedGroups)
{
    for (const Stages& row : STAGES) {
        // The pair starts at column 1, next to the obstacle at column 0, so clearing it hits the
        // obstacle from the side.
        ExpectStages(row, row.byGroup, [](TestBoard& board) { board.Play(1, 0); });
    }
}

TEST(Obstacles, GoThroughTheirStagesUnderAPower)
{
    for (const Stages& row : STAGES) {
        ExpectStages(row, row.byPower, [](TestBoard& board) { UseWand(board, 0, 0); });
    }
}

TEST(Obstacles, ColouredOnesBreakBesideTheirOwnColour)
{
    // Both pairs stand between an 'x' and a '^'. The red pair breaks the 'x' at column 0 and
    // spares the '^' at 3; the green pair breaks the '^' at 8 and spares the 'x' at 5.
    TestBoard board(Drawing{"xrr^ xgg^"});
    board.Play(1, 0);
    board.Play(6, 0);
    EXPECT_EQ(board.Rows(), Drawing{"ppp^ xppp"});
}

TEST(Obstacles, AGroupHitsOnceFromHoweverManySides)
{
    // The ice touches the red group on its left and below, yet goes just one stage, from 'I' to
    // 'J'. It then drops to the bottom row, since the block under it was cleared.
    TestBoard board({"rI", "rr"});
    board.Play(0, 0);
    EXPECT_EQ(board.Rows(), (Drawing{"pp", "pJ"}));
}

TEST(Obstacles, ABottleFallsButItsSlimeSticks)
{
    TestBoard board({"fsg", "$$g", "rrb"});
    board.Play(0, 2);
    // The pigs fall to the floor and the bottle follows by one row. The slime in the middle column
    // stays at the top and lets nothing past, so the tile below it remains empty, '.'.
    EXPECT_EQ(board.Rows(), (Drawing{"psg", "f.g", "$$b"}));
}

TEST(Obstacles, ACageStaysOnItsTileAndBreaksWithWhatIsClearedThere)
{
    TestBoard board({"gg", "bb", "rr"}, {.cages = {{0, 1}}});
    // Clears the pair under the cage, so blocks move down through its tile. The cage must neither
    // fall with them nor break from a group beside it.
    board.Play(0, 2);
    EXPECT_TRUE(board.Tile(0, 1).orangeCage);
    board.Play(0, 1);
    EXPECT_FALSE(board.Tile(0, 1).orangeCage);
    // Clears the same tile again, to show that a broken cage is not reported a second time.
    board.Play(0, 1);
    EXPECT_EQ(board.record.reports[OBJECTIVE_ORANGE_CAGE], 1);
}

TEST(Obstacles, CagesBreakUnderThingsThatMerge)
{
    for (const char* row : {"rrrrr", "-|", "OBR"}) {
        // The tap is at column 0 and the cage at column 1, so the cage has to break under
        // something that joins the tapped object, not under the tapped one itself.
        TestBoard board(Drawing{row}, {.cages = {{1, 0}}});
        board.Play(0, 0);
        EXPECT_EQ(board.record.reports[OBJECTIVE_ORANGE_CAGE], 1) << row;
    }
}

TEST(Obstacles, QuicksandSpreadsDownwardsFirstUnlessTheMoveBrokeSome)
{
    TestBoard board({"g~ pp ~", "by    b", "      b"});
    // The blue pair breaks the quicksand above it, and so the other one, at (1, 0), must not
    // spread in this move.
    board.Play(6, 1);
    EXPECT_EQ(board.Rows(), (Drawing{"g~ pp p", "by    p", "      p"}));
    // A power is not a move, so the quicksand still covers one tile afterwards.
    UseWand(board, 3, 0);
    EXPECT_EQ(board.level.GetObjectiveCount(OBJECTIVE_QUICKSAND), 1);
    // This move breaks no quicksand. The one at (1, 0) could take the green block to its left or
    // the yellow one below, and it takes the lower.
    board.Play(3, 0);
    EXPECT_EQ(board.Rows(), (Drawing{"g~ pp p", "b~    p", "      p"}));
}

TEST(Obstacles, QuicksandSparesTheLastFewObjects)
{
    TestBoard board(Drawing{"~g pp"});
    // The move breaks no quicksand, which would normally let it spread to the green block beside
    // it. With so few objects left, the block is spared.
    board.Play(3, 0);
    EXPECT_EQ(board.Rows(), Drawing{"~g pp"});
}

TEST(Obstacles, ABulbGoesOutAtTheEndOfTheNextMove)
{
    TestBoard board(Drawing{"lpp gg"});
    board.Play(1, 0);
    // A lit bulb cannot be tapped, so the move is refused.
    EXPECT_FALSE(board.Play(0, 0));
    UseWand(board, 1, 0);
    EXPECT_EQ(board.Rows()[0][0], 'L');
    // The green pair is out of the bulb's reach; what puts the bulb out is the end of the move.
    // The power before it did not count as one.
    board.Play(4, 0);
    EXPECT_EQ(board.Rows()[0][0], 'l');
    EXPECT_THAT(board.Sounds(), Contains("fx/LIGHTBULB_OFF"));
}

TEST(Obstacles, TelevisionsThatTouchBreakTogetherOnceAllAreOn)
{
    TestBoard board(Drawing{"ppttpp t"});
    board.Play(0, 0);
    // Hits the same television again. It is already on, so it neither breaks nor adds to the
    // count, which was made when it was switched on.
    board.Play(0, 0);
    EXPECT_EQ(board.Rows(), Drawing{"ppTtpp t"});
    EXPECT_EQ(board.record.reports[OBJECTIVE_TV], 1);
    // Switches on the second of the touching pair, and both go. The television behind the gap is
    // no neighbour, so it neither holds them back nor breaks with them.
    board.Play(4, 0);
    EXPECT_EQ(board.Rows(), Drawing{"pppppp t"});
}

TEST(Collectables, BirdsIgnoreHitsAndLeaveFromTheFloorOfTheirColumn)
{
    TestBoard board({"vgv", "rr ", " b "});
    // The right-hand column is one tile deep, so its bird is on the floor at once and leaves
    // before any move.
    board.Settle();
    EXPECT_EQ(board.Rows(), (Drawing{"vgp", "rr ", " b "}));
    UseWand(board, 0, 0);
    EXPECT_EQ(board.record.reports[OBJECTIVE_BIRD], 1);
    // Clearing the red pair lowers the left bird to row 1, the floor of its column although the
    // board has a third row.
    board.Play(0, 1);
    EXPECT_EQ(board.Rows(), (Drawing{"ppp", "pg ", " b "}));
    EXPECT_EQ(board.record.reports[OBJECTIVE_BIRD], 2);
}

TEST(Collectables, ACauldronStaysAndFallsSilentWhenItsRingsAreCollected)
{
    TestBoard board(Drawing{"Upp"});
    // One move more than there are rings: the fourth hit must leave the count of flights at three.
    for (int move = 0; move < 4; ++move) {
        board.Play(1, 0);
    }
    EXPECT_EQ(board.Rows(), Drawing{"Upp"});
    EXPECT_EQ(std::ranges::count(board.Sounds(), "fx/GAME_CAULDRON_FLY"), 3);
}

TEST(LargeObjects, ACupRackLosesACupForEveryCellHitAndFallsWithTheNinth)
{
    TestBoard board({"ccp", "ccp"});
    for (int move = 1; move <= 4; ++move) {
        // The two purple blocks in column 2 touch two cells of the rack, so each move costs two
        // cups.
        board.Play(2, 0);
        EXPECT_EQ(board.record.reports[OBJECTIVE_RACK_CUP], 2 * move);
    }
    // Two cells are hit again but one cup is left, so the count goes from 8 to 9 and not to 10.
    board.Play(2, 0);
    EXPECT_EQ(board.record.reports[OBJECTIVE_RACK_CUP], 9);
    EXPECT_EQ(board.Rows(), (Drawing{"ppp", "ppp"}));
}

/// Where the items of the rack on the top left square stand, in world units from its middle.
std::vector<Vec2> ItemPlaces(const TestBoard& board)
{
    // A tile holds just a part of a large object; the rack itself is that part's parent.
    Node& rack = LargeObjectPart::On(board.Tile(0, 0))->Parent()->GetNode();
    std::vector<Vec2> places;
    rack.Visit([&](Node& node) {
        if (node.Name() == "ItemWrapper") {
            places.push_back(node.Position() - rack.Position());
        }
    });
    return places;
}

MATCHER_P(IsNear, expected, fmt::format("is near ({}, {})", expected.x, expected.y))
{
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    // Positions come out of float arithmetic, so they are compared within a small distance and not
    // for equality.
    return glm::distance(arg, expected) < 0.001f;
}

TEST(LargeObjects, RacksSetOutTheirItemsForTheShapeOfTheScreen)
{
    // The cups' bottom row stands at (±a, yb) and (±b, -0.30), the middle one at (-c, ym), (0, ym), (c, ym), the
    // top one at (±d, yt); the two lower eggs at (±ex, ey).
    const struct {
        // The spread does not follow the shape evenly: the outer cups stand at 0.40 when the
        // height is 1.33 times the width, at 0.42 for 1.5 and at 0.40 again for 1.6. Every shape
        // therefore has its own row.
        platform::Size size;
        float a, yb, b, c, ym, d, yt, ex, ey;
    } shapes[] = {
        {{1080, 1920}, 0.40f, -0.28f, 0.14f, 0.27f, 0.02f, 0.14f, 0.32f, 0.26f, -0.25f},
        {{1080, 1800}, 0.40f, -0.28f, 0.14f, 0.27f, 0.02f, 0.14f, 0.35f, 0.26f, -0.25f},
        {{1536, 2048}, 0.40f, -0.29f, 0.14f, 0.27f, 0.03f, 0.14f, 0.34f, 0.26f, -0.25f},
        {{1080, 1620}, 0.42f, -0.28f, 0.15f, 0.28f, 0.04f, 0.15f, 0.38f, 0.26f, -0.25f},
        {{1200, 1920}, 0.40f, -0.28f, 0.14f, 0.27f, 0.03f, 0.14f, 0.35f, 0.26f, -0.25f},
        {{1080, 2340}, 0.36f, -0.28f, 0.12f, 0.23f, -0.02f, 0.12f, 0.25f, 0.24f, -0.22f},
    };
    for (const auto& [size, a, yb, b, c, ym, d, yt, ex, ey] : shapes) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        {
            // The inner block ends this board's life before the egg board is built.
            const TestBoard board(LevelFromDrawing({"cc", "cc"}), {.launch = {.size = size}});
            // ElementsAre also checks the order in which the rack's nodes are visited, here from
            // the bottom row to the top.
            EXPECT_THAT(ItemPlaces(board),
                        testing::ElementsAre(IsNear(Vec2(-a, yb)), IsNear(Vec2(-b, -0.30f)), IsNear(Vec2(b, -0.30f)),
                                             IsNear(Vec2(a, yb)), IsNear(Vec2(-c, ym)), IsNear(Vec2(0, ym)),
                                             IsNear(Vec2(c, ym)), IsNear(Vec2(-d, yt)), IsNear(Vec2(d, yt))));
        }
        const TestBoard board(LevelFromDrawing({"nn", "nn"}), {.launch = {.size = size}});
        EXPECT_THAT(ItemPlaces(board),
                    testing::ElementsAre(IsNear(Vec2(-0.30f, 0.06f)), IsNear(Vec2(0.30f, 0.06f)),
                                         IsNear(Vec2(0, -0.03f)), IsNear(Vec2(-ex, ey)), IsNear(Vec2(ex, ey))));
    }
}

TEST(LargeObjects, ACupRacksLastCupStaysStillWhileTheOthersJumpAtEachLoss)
{
    TestBoard board(LevelFromDrawing({"cc", "cc"}), {.launch = {.size = {540, 960}}, .draws = true});
    Node& rack = LargeObjectPart::On(board.Tile(0, 0))->Parent()->GetNode();
    // Counts the cups that remain after each hit: the first of nine leaves 8, and the last pass
    // leaves one, which must not move.
    for (int left = 8; left >= 1; --left) {
        board.Tile(0, 0).GetBoardObject()->ScheduleHit(0, HitType::ROCKET);
        bool jumped = false;
        for (int frame = 0; frame < 12; ++frame) {
            board.Step();
            // Any frame will do, as the jump may start and peak at different times, so the result
            // is gathered over all twelve.
            rack.Visit([&](Node& node) { jumped |= node.Name() == "Item" && node.LocalPosition().y > 0.001f; });
        }
        EXPECT_EQ(jumped, left >= 2) << left << " left";
        // Lets a jump die down, or the next pass would take its end for a new one.
        board.Advance(0.5);
    }
}

TEST(LargeObjects, AnEggRackGivesAGroupItsOwnColourAndAFiringOneEgg)
{
    TestBoard board({"gnnrb", "gnnrb", "yOyby"}, {.colors = "gbp"});
    const auto& rack = *LargeObjectPart::On(board.Tile(1, 0))->Parent()->As<BoardObject_Egg_Rack>();
    board.Play(3, 0);
    EXPECT_EQ(rack.Health(), 3);
    // The green pair touches two cells but takes a single egg, the green one, so health drops from
    // 3 to 2.
    board.Play(0, 0);
    EXPECT_EQ(rack.Health(), 2);
    EXPECT_FALSE(rack.HoldsEgg(BlockColor::GREEN));
    board.Play(1, 2);
    EXPECT_EQ(rack.Health(), 1);
}

TEST(LargeObjects, ARackOfOneColourLosesAnEggForEachCellTouched)
{
    TestBoard board({"rnng", "rnng"}, {.properties = {{"RACK_COLOR", "RED"}}});
    // Each pair touches two cells. With five places on a rack, three eggs left means that just the
    // red pair took its two.
    board.Play(3, 0);
    board.Play(0, 0);
    EXPECT_EQ(board.level.GetObjectiveCount(OBJECTIVE_RACK_EGG), 3);
}

TEST(LargeObjects, ClocksTakeTheirColourInTurnAndBreakWhenTheLastBlockLands)
{
    TestBoard board({"@@@@ rrgg", "@@@@ rr  "}, {.properties = {{"color", "RED"}, {"count", "3"}}});
    UseWand(board, 0, 0);
    board.Play(7, 0);
    EXPECT_EQ(board->FindClockByBlockColor(BlockColor::RED)->Health(), 3);

    // Clicks without waiting for rest, to look at the board while the blocks are still in flight:
    // the clock is already reported but still stands on its tiles.
    board->ClickTile(board.Tile(5, 0));
    board.Advance(0.5);
    EXPECT_EQ(board.record.reports[OBJECTIVE_CLOCK], 1);
    EXPECT_EQ(board.Rows()[0][0], '@');
    board.Settle();
    EXPECT_EQ(board.Rows(), (Drawing{"pp@@ pppp", "pp@@ pp  "}));
    // Four red blocks were cleared. Three finished the first clock and the fourth went to the
    // second, which shows 3 - 1 = 2.
    EXPECT_EQ(board->FindClockByBlockColor(BlockColor::RED)->VisualHealth(), 2);
}

TEST(LargeObjects, AnIncompleteSquareStopsTheSetUp)
{
    const std::pair<Drawing, const char*> cases[] = {{{"cc", "c#"}, "Cannot initialize CupRack"},
                                                     {{"nn", "cc"}, "Cannot initialize EggRack"},
                                                     {{"@"}, "Cannot initialize Clock Rack"}};
    for (const auto& example : cases) {
        // The board is built inside the lambda because it is the constructor that throws.
        EXPECT_THAT([&] { TestBoard board(example.first); },
                    testing::ThrowsMessage<std::runtime_error>(example.second));
    }
}
