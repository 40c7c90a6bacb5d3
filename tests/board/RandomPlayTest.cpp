/*
 * Plays long random games and checks that the board stays consistent, first on a bare test board
 * and then in the whole game with its dialogs and scene restarts. Monkey chooses actions and frame
 * lengths from its own seeded random numbers, apart from those behind the game's rules, so a run
 * can be repeated from its seeds. The replay tests build on that: they play the same moves twice
 * under different conditions and expect equal results.
 */
#include "board/effects/BoardEffect.h"
#include "board/objects/ComboBoardObject.h"
#include "core/app/ApplicationManager.h"
#include "engine/scene/Scenes.h"
#include "level/GameManager.h"
#include "level/dialogs/OutOfMovesDialog.h"
#include "support/Game.h"
#include "support/board/BoardChecker.h"
#include "support/board/TestBoard.h"

#include <gmock/gmock.h>

namespace {

// clang-format off
/// Between them they hold every kind of object, gaps, and holes under fixed things.
const Drawing BOARDS[] = {
    {"*v**v**v*",
     "*********",
     "*e*$*o*I*",
     "***RO****",
     "*l*****f*",
     "cc**-**nn",
     "cc*****nn",
     "#2@@xU^Xs",
     "tt@@*~tt*"},
    {" *v***v* ",
     "**GB***|*",
     "**** **-*",
     "*v** *O**",
     "*********",
     "1* *** *~",
     "** @@* **",
     "***@@**lE",
     " **t*t** "},
};
// clang-format on

LevelData MixedLevel(std::uint64_t seed)
{
    // The seed picks the drawing by its last bit and the number of colours by the rest. Seed 2
    // gives the first drawing with "rgb", 2 + 1 colours; seeds 0 to 7 pair both drawings with two,
    // three, four and five colours.
    return LevelFromDrawing(BOARDS[seed % 2], {.colors = std::string("rgbyp").substr(0, 2 + seed / 2 % 4),
                                               .cages = {{1, 1}, {4, 4}, {5, 3}},
                                               .properties = {{"color", "RED"}, {"count", "20"}}});
}

/// Does whatever a player may, as soon as the board lets them, and checks the board whenever it comes to rest.
class Monkey {
public:
    Monkey(TestBoard& board, std::uint64_t seed, bool unevenFrames) : board(board), random(seed), uneven(unevenFrames)
    {}

    // Each turn acts, sometimes waits for rest, and then steps until input is open again. Skipping
    // the wait in most turns lets new actions overlap effects that are still running.
    void Play(int turns)
    {
        for (int turn = 0; turn < turns; ++turn) {
            Act();
            if (random.Range(0, 3) == 0) {
                Settle();
            }
            // Steps at least once, even if the action locked nothing, so time moves on in every
            // turn.
            do {
                board.Step(FrameTime());
            } while (board->GameInputLocked() || board->InputLockedMovePossibilityCheck());
        }
        Settle();
    }

private:
    // Squaring favours short frames: a value of 0.5 gives about 0.076 seconds and 1 would give
    // 0.3. Uneven frames draw from the same random numbers as the actions, so both modes take
    // different courses from one seed.
    double FrameTime() { return uneven ? 0.001 + 0.299 * std::pow(random.Value(), 2) : Driver::FRAME; }

    void Settle()
    {
        board.Settle([this] { return FrameTime(); });
    }

    void Act()
    {
        BoardTile& tile = *random.Pick(board->PlayableTiles());
        // Ten of the forty numbers lead to something special, four of them to a power; the rest
        // are plain taps.
        switch (random.Range(0, 40)) {
        case 0:
        case 1:
        case 2:
        case 3: board->SpawnUserPower(tile, static_cast<UserPowerType>(random.Range(0, USER_POWER_TYPE_COUNT))); break;
        case 4:
        case 5: board->AddBoosters({.total = {2, 1, 1}, .immediate = random.Range(0, 2) == 0}); break;
        case 6: board->SpawnHittingBolts(); break;
        case 7: board->SpawnColoringCookie(); break;
        case 8: Celebrate(); break;
        case 9: RestartInMidMove(); break;
        default: Tap();
        }
    }

    void Tap()
    {
        const auto combos = board->TilesWhere(BoardTile::HoldsCombo);
        // One tap in four or so goes for a combo if there is one, as these would rarely be met by
        // chance.
        const bool firesCombo = !combos.empty() && random.Range(0, 4) == 0;
        BoardTile& tile = *random.Pick(firesCombo ? combos : board->PlayableTiles());
        // Worked out before the click, which changes the tile and its neighbours. The click must
        // then be accepted or refused to match.
        const bool playable = tile.GetComboObject() || tile.HasSameColorBlockNeighbour();
        EXPECT_EQ(board->ClickTile(tile), playable);
    }

    void Celebrate()
    {
        board.record.moves = 6;
        board->ActivateRemainingMoves();
        // The moves turned into effects have to play out before the boosters are set off.
        Settle();
        board->ActivateRemainingBoosters();
    }

    void RestartInMidMove()
    {
        Tap();
        // Stops at a random point within 1.5 seconds of the tap, so the restart may find falls and
        // hits still pending.
        board.Advance(random.Range(0.0f, 1.5f));
        board.RestartLevel();
        Settle();
    }

    TestBoard& board;
    // Feeds actions and frame lengths alike; an extra draw anywhere shifts everything after it.
    Random random;
    bool uneven;
};

class RandomPlay : public testing::TestWithParam<std::uint64_t> {};

} // namespace

TEST_P(RandomPlay, KeepsTheBoardSound)
{
    for (const bool unevenFrames : {false, true}) {
        // A new board for each mode, so the uneven run does not start from what the even one left.
        TestBoard board(MixedLevel(GetParam()), {.seed = GetParam()});
        Monkey(board, GetParam(), unevenFrames).Play(unevenFrames ? 400 : 100);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Range<std::uint64_t>(0, 8));

TEST(WholeGame, TapsCostOneMoveOrNoneAndTheBoardStaysSoundAcrossPowersRestartsAndContinues)
{
    Game game{Save().AtLevel(30).WithCoins(5000).WithPowers(9)};
    game.DraftLevel({"*v*****v*", "*********", "*********", "*********", "***@@****", "***@@****", "~********"},
                    {.colors = "rgby",
                     .properties = {{"color", "RED"}, {"count", "30"}},
                     .objectives = {{GameObjectiveType::OBJECTIVE_BLOCK_BLUE, 900}}});
    game.StartLevel();
    GameBoard& board = *GameBoard::Instance;
    const GameManager& level = *GameManager::Instance;
    Random random(1);
    const auto settle = [&] {
        // About every other wait runs at the normal frame length; the others mix frames of up to
        // 0.3 seconds.
        const double longestFrame = random.Range(0, 2) == 0 ? Driver::FRAME : 0.3;
        for (const double deadline = Time::Now() + 60; !BoardChecker::IsAtRest(board);) {
            ASSERT_LT(Time::Now(), deadline);
            game.Step(Driver::FRAME + (longestFrame - Driver::FRAME) * random.Value());
        }
        ASSERT_THAT(BoardChecker::Problems(board), testing::IsEmpty());
    };
    // A failed ASSERT in settle leaves just the lambda, so the loop has to look for failures
    // itself.
    for (int turn = 1; level.OutOfMovesCounter() < 4 && !HasFailure(); ++turn) {
        if (level.GameFinished()) {
            game.UntilDialog<OutOfMovesDialog>();
            game.Tap("PlayOn");
        }
        game.UntilPlayable();
        BoardTile& tile = *random.Pick(board.PlayableTiles());
        const bool playable = tile.GetComboObject() || tile.HasSameColorBlockNeighbour();
        const int moves = level.AvailableMoves();
        // Every ninth turn spawns a power instead of tapping: number 1 on turn 9, number 2 on turn
        // 18, and so on round the count.
        if (turn % 9 == 0) {
            board.SpawnUserPower(tile, static_cast<UserPowerType>(turn / 9 % USER_POWER_TYPE_COUNT));
        } else {
            game.TapAt(tile.position);
        }
        // A tap that clears something costs one move; a useless tap or a power costs none.
        ASSERT_EQ(level.AvailableMoves(), moves - (playable && turn % 9 != 0 ? 1 : 0));
        // Turn 18 is also a power turn, so the scene restarts before that power has played out.
        if (turn == 18) {
            ApplicationManager::Instance->RestartGameScene();
        }
        settle();
    }
}

TEST(Replay, ARestartEqualsAFreshStart)
{
    const auto play = [](TestBoard& board) {
        // Seeded before the restart, so whatever the restart draws is part of the repeated
        // sequence.
        Random::Rules().Seed(5);
        board.RestartLevel();
        Monkey(board, 5, false).Play(25);
        return std::tuple(board.Rows(), board.record.score, board.record.reports);
    };
    const auto fresh = [&] {
        TestBoard board(MixedLevel(2));
        return play(board);
    }();
    TestBoard used(MixedLevel(2));
    // Wears the board in with other moves and frame lengths. None of it may show in the result
    // after the restart.
    Monkey(used, 9, true).Play(60);
    EXPECT_EQ(play(used), fresh);
}

TEST(Replay, DrawingChangesNothingAndLeavesNothingBehind)
{
    const auto play = [](bool draws) {
        TestBoard board(MixedLevel(2), {.seed = 3, .draws = draws});
        Monkey(board, 3, true).Play(120);
        // Gives passing effects time to end before the leftovers are counted.
        board.Advance(5);
        int effects = 0;
        Scenes::Root().Visit([&effects](Node& node) { effects += node.IsActive() && node.Get<BoardEffect>() ? 1 : 0; });
        const auto glowing = board->TilesWhere(
            [](const BoardTile& tile) { return tile.GetComboObject() && tile.GetComboObject()->HasComboGlow(); });
        // With drawing on, the one effect allowed to remain is the glow on a combo, one for each;
        // without drawing there are none.
        EXPECT_EQ(effects, draws ? std::ssize(glowing) : 0);
        // The next random number is compared too: had drawing used up one of the rules' numbers,
        // it would differ.
        return std::tuple(board.Rows(), board.record.reports, Time::Frame(), Random::Rules().Next());
    };
    const auto headless = play(false);
    EXPECT_EQ(play(true), headless);
}
