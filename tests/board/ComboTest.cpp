/*
 * Plays combos, powers, boosters and the winning sequence on small drawn boards. A test draws the
 * rows, starts something, lets time pass and compares the rows that are left with what the board's
 * record has noted: score, quests, objectives and stock taken. Where the order of events matters,
 * time advances by chosen amounts and the state is checked midway; otherwise the board is settled
 * first, since rows and scores are final only then.
 */
#include "board/ObjectSpawner.h"
#include "board/objects/BoardObject_Block.h"
#include "support/board/TestBoard.h"

#include <gmock/gmock.h>

using enum GameObjectiveType;
using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::Not;

namespace {

using Quests = std::map<QuestType, int>;

/// A full board of boxes, which neither fall nor score, with the given things from its middle to the right.
Drawing AmongBoxes(std::string_view middle)
{
    // The things start at column 4 of row 4, the centre of nine by nine, so a tap at (4, 4) meets
    // the first of them. At most five fit without lengthening the row.
    Drawing rows(9, "#########");
    rows[4].replace(4, middle.size(), middle);
    return rows;
}

// What is left shows "p" for blocks that came in from above and "." for empty tiles. Boxes do not
// fall and let nothing past, so only columns cleared up to the top row are filled again.
struct Area {
    std::string_view combos;
    int score;
    Quests quests;
    Drawing left;
};

// clang-format off
const Area AREAS[] = {
    {"-", 200, {{QuestType::ROCKETS, 1}},
     {"#########", "#########", "#########", "#########", ".........", "#########", "#########", "#########", "#########"}},
    {"|", 200, {{QuestType::ROCKETS, 1}}, Drawing(9, "####p####")},
    {"O", 200, {{QuestType::BARRELS, 1}},
     {"#########", "#########", "#########", "###...###", "###...###", "###...###", "#########", "#########", "#########"}},
    {"--", 0, {{QuestType::ROCKETS, 2}},
     {"####p####", "####p####", "####p####", "####p####", "....p....", "####p####", "####p####", "####p####", "####p####"}},
    {"OO-", 400, {},
     {"#########", "#.......#", "#.......#", "#.......#", "#.......#", "#.......#", "#.......#", "#.......#", "#########"}},
    {"-O", 400, {{QuestType::ROCKET_BARREL, 1}},
     {"###ppp###", "###ppp###", "###ppp###", "...ppp...", "...ppp...", "...ppp...", "###ppp###", "###ppp###", "###ppp###"}},
    {"RB", 600, {{QuestType::DOUBLE_STAR, 1}}, Drawing(9, "ppppppppp")},
};
// clang-format on

} // namespace

TEST(Combos, EachClearsItsAreaForItsScore)
{
    for (const Area& area : AREAS) {
        SCOPED_TRACE(area.combos);
        TestBoard board(AmongBoxes(area.combos));
        EXPECT_TRUE(board.Play(4, 4));
        EXPECT_EQ(board.Rows(), area.left);
        EXPECT_EQ(board.record.score, area.score);
        // Comparing the whole map also proves that no other quest was reported, for instance that
        // joined combos do not count singly as well.
        EXPECT_EQ(board.record.quests, area.quests);
    }
}

TEST(Combos, ARocketTravelsOutwardsAndSetsOffWhatItMeets)
{
    TestBoard board({"-#######|", "########I"});
    board->ClickTile(board.Tile(0, 0));
    board.Advance(0.2);
    // Caught in flight: four tiles are cleared and the far rocket has not been met yet.
    EXPECT_EQ(board.Rows()[0], "....####|");
    board.Settle();
    // The second rocket fires down its own column and turns the "I" below it into "J". Two rockets
    // at 200 make the 400 points.
    EXPECT_EQ(board.Rows(), (Drawing{"ppppppppp", "########J"}));
    EXPECT_EQ(board.record.score, 400);
}

TEST(Combos, AStormBreaksEveryBlockOfItsColourAtOnceAndNothingBesideThem)
{
    TestBoard board(Drawing{"Rr#grbr"});
    board->ClickTile(board.Tile(0, 0));
    board.Advance(2.65);
    // The score is paid before any red block has broken. A tenth of a second later all three are
    // gone together.
    EXPECT_EQ(board.record.reports[OBJECTIVE_BLOCK_RED], 0);
    EXPECT_EQ(board.record.score, 600);
    board.Advance(0.1);
    EXPECT_EQ(board.record.reports[OBJECTIVE_BLOCK_RED], 3);
    board.Settle();
    // The box touches a red block that breaks, but is not hit by it.
    EXPECT_EQ(board.Rows(), Drawing{"pp#gpbp"});
    EXPECT_EQ(board->ActiveStorms(), 0);
}

TEST(Combos, AJoinedStormTurnsItsColourIntoCombosThatFireOneByOneForNoScore)
{
    const std::pair<const char*, Quests> cases[] = {
        {"R-       ", {{QuestType::STAR_ROCKET, 1}, {QuestType::ROCKETS, 3}}},
        {"-OR      ", {{QuestType::BARRELS, 3}}},
    };
    for (const auto& [combos, quests] : cases) {
        // The red blocks share no row or column and stand more than one tile apart, so neither a
        // rocket nor a barrel made from one can set off another before its turn.
        TestBoard board({combos, "", "    r", "", "      r", "", "        r"});
        board->ClickTile(board.Tile(0, 0));
        board.Advance(3.2);
        EXPECT_EQ(board.record.reports[OBJECTIVE_BLOCK_RED], 3);
        EXPECT_EQ(board->GetRemainingBoostersCount(), 3);
        board.Advance(0.3);
        EXPECT_EQ(board->GetRemainingBoostersCount(), 2);
        board.Settle();
        EXPECT_EQ(board.record.quests, quests);
        // These are the storm's own points. Three rockets or barrels paid at 200 each would have
        // added another 600.
        EXPECT_EQ(board.record.score, 600);
    }
}

TEST(Combos, TwoStormsTakeOtherCombosWithoutFiringThem)
{
    TestBoard board(Drawing{"RG I-I O"});
    board.Play(0, 0);
    // The rocket stands between two "I" in its row. Had it fired, they would have been hit more
    // than once and not be left as "J".
    EXPECT_EQ(board.Rows(), Drawing{"pp JpJ p"});
    EXPECT_EQ(board.record.quests, (Quests{{QuestType::DOUBLE_STAR, 1}}));
}

TEST(Combos, NoFillTakesATileThatAStormHasEmptied)
{
    TestBoard board({"R-gg", "bbrr", "bbrr"});
    board->ClickTile(board.Tile(0, 0));
    board.Advance(0.35);
    // Asks for a fill in the middle of the storm, in a column where red blocks lie below a green
    // one. The greens must still be on top at the end, and all four reds must have become combos.
    board->ScheduleFill(0, board.Tile(2, 0).ColumnID());
    board.Advance(2);
    EXPECT_EQ(board->GetRemainingBoostersCount(), 4);
    EXPECT_EQ(board.Rows()[0], "ppgg");
    board.Settle();
}

TEST(Combos, TheMoveIsNotOverUntilTheLastOfAStormsCombosHasFired)
{
    // Ten red blocks become ten barrels. They stand two tiles apart and a barrel reaches only one,
    // so each has to fire by itself.
    TestBoard board({"RO", "", "r r r r r", "", "r r r r r"});
    std::vector<int> firedAtUnlock;
    board->InputUnlockedEvent.Subscribe(Engine::Lifetime(),
                                        [&] { firedAtUnlock.push_back(board.record.quests[QuestType::BARRELS]); });
    board->ClickTile(board.Tile(0, 0));
    board.Settle([] { return 0.3; });
    // A single entry means input was unlocked once, and its value that the tenth barrel had
    // already fired.
    EXPECT_THAT(firedAtUnlock, testing::ElementsAre(10));
}

TEST(Powers, EachClearsItsAreaAndIsPaidFor)
{
    const std::pair<UserPowerType, Drawing> cases[] = {
        {UserPowerType::WAND, {"###", "#.#", "###"}},
        {UserPowerType::BOOMERANG, {"###", "...", "###"}},
        {UserPowerType::BOWLING_BALL, {"#p#", "#p#", "#p#"}},
    };
    for (const auto& [power, left] : cases) {
        TestBoard board(Drawing(3, "###"));
        board->SpawnUserPower(board.Tile(1, 1), power);
        EXPECT_TRUE(board->GameInputLocked());
        board.Settle();
        EXPECT_EQ(board.Rows(), left);
        // The price is fixed: the wand clears one box and the others three, all for 1000.
        EXPECT_EQ(board.record.score, 1000);
        EXPECT_EQ(board.record.powersTaken, std::vector{power});
    }
}

TEST(Powers, BoltsHitFifteenObjectsButNoComboAndKeepInputLocked)
{
    TestBoard board(AmongBoxes("O#R"));
    // The handle tells when the bolts are done, and the lock is checked before every step until
    // then.
    const RoutineHandle bolts = board->SpawnHittingBolts();
    while (bolts.IsRunning()) {
        ASSERT_TRUE(board->GameInputLocked());
        board.Step(0.07);
    }
    board.Settle();
    EXPECT_EQ(board.record.reports[OBJECTIVE_BOX], 15);
    EXPECT_EQ(board->GetRemainingBoostersCount(), 2);
}

TEST(Powers, TheCookieRepaintsTheFirstColourIfTheLevelHasAnother)
{
    for (const auto& [colors, left] : {std::pair{"rg", "gbbg#g"}, {"r", "rbbr#r"}}) {
        TestBoard board(Drawing{"rbbr#r"}, {.colors = colors});
        board->SpawnColoringCookie();
        board.Settle();
        EXPECT_EQ(board.Rows(), Drawing{left});
    }
}

TEST(Powers, TheCookieLeavesTheHintsOfTheColoursItPaintsOnLongFramesToo)
{
    // At a third of a second a frame, the eighth shot lands in the frame in which the cookie leaves.
    for (const double frame : {Driver::FRAME, 0.33}) {
        SCOPED_TRACE(frame);
        // Eight red and six green blocks. Once all eight are repainted they form one group of 14,
        // which has to show the storm hint.
        TestBoard board(Drawing{"rrrrggg", "rrrrggg"}, {.colors = "rg"});
        board->SpawnColoringCookie();
        board.Settle([frame] { return frame; });
        EXPECT_EQ(board.Tile(0, 0).GetBlock()->GetState(), BlockState::STORM);
    }
}

TEST(Boosters, LandOneByOneStrongestFirstAndOnlyTheChosenLeaveTheStock)
{
    TestBoard board(Drawing(3, "ggggg"));
    board->AddBoosters({.total = {2, 1, 1}, .fromStock = {1, 0, 1}});
    board.Advance(0.5);
    EXPECT_THAT(board.Rows(), Contains(HasSubstr("P")));
    EXPECT_EQ(board->GetRemainingBoostersCount(), 1);
    board.Advance(1.65);
    EXPECT_TRUE(board->GameInputLocked());
    board.Settle();
    // Two rockets and a barrel at 200 each and a star at 600 make 1200.
    EXPECT_EQ(board->GetScoreFromRemainingBoosters(), 1200);
    // The barrel and the second rocket were not from the stock, so they are missing here.
    EXPECT_EQ(board.record.boostersTaken, (std::vector{BoosterType::STAR, BoosterType::ROCKET}));
}

TEST(Boosters, ThoseThatFindNoBlockAreNotPaidFor)
{
    {
        // The inner scope destroys this board before the next one is built.
        TestBoard board(Drawing{"g#g#g"});
        board->AddBoosters({.total = {1, 1, 1}, .fromStock = {1, 1, 1}, .withAdBoosters = true, .immediate = true});
        EXPECT_EQ(board->GetRemainingBoostersCount(), 3);
        EXPECT_EQ(board.record.boostersTaken, std::vector{BoosterType::STAR});
    }
    TestBoard board(Drawing{"g"});
    board->AddBoosters({.total = {1}, .fromStock = {1}});
    // The block is replaced by a pig while the booster is still on its way, so nothing is left for
    // it to land on.
    board->DestroyBoardObject(*board.Tile(0, 0).GetBoardObject(), false, 0);
    ObjectSpawner::Instance->SpawnObject(board.Tile(0, 0), ObjectType::OBJECT_PIG);
    board.Settle();
    EXPECT_EQ(board.Rows(), Drawing{"$"});
    EXPECT_TRUE(board.record.boostersTaken.empty());
}

TEST(WinSequence, MovesLeftBecomeCombosThatFireForNoQuestEvenIfBlocksRunOut)
{
    TestBoard board(Drawing{"g#g#g"});
    board.record = {.moves = 5, .finished = true};
    EXPECT_EQ(board->GetScoreFromRemainingMoves(), 6750);
    EXPECT_DOUBLE_EQ(board->GetMovesSequenceTime(), 2.5);
    board->ActivateRemainingMoves();
    board.Settle();
    // All five moves are used up although there are only three blocks to turn into combos.
    EXPECT_EQ(board.record.moves, 0);
    EXPECT_EQ(board->GetRemainingBoostersCount(), 3);
    board->ActivateRemainingBoosters();
    board.Settle();
    EXPECT_EQ(board->GetRemainingBoostersCount(), 0);
    EXPECT_TRUE(board.record.quests.empty());
}

TEST(WinSequence, ASkipStopsTheMovesStillWaitingAndLeavesNoHole)
{
    TestBoard board(Drawing{"ggggggg"});
    board.record = {.moves = 5, .finished = true};
    board->ActivateRemainingMoves();
    board.Advance(0.7);
    board->movesSequenceInterrupted = true;
    board.Settle();
    EXPECT_EQ(board.record.moves, 2);
    EXPECT_EQ(board->GetRemainingBoostersCount(), 1);
    // A "." would be a tile that was emptied for a combo and never filled.
    EXPECT_THAT(board.Rows(), Each(Not(HasSubstr("."))));
}
