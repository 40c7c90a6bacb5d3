/*
 * Follows the player from the last move to the offer of more moves, and on to a continued, lost or
 * won level. SpendAllMoves brings up the offer; from there PlayOn pays with coins, WinMoves leads
 * to the wheel, and Close gives the level up. Each way out has its own effect on coins, lives and
 * attempts, which the tests read from PlayerData.
 */
#include "board/objects/BoardObject_Block.h"
#include "events/wheel/SpinWheelDialog.h"
#include "level/LevelGame.h"
#include "level/dialogs/LevelFailedDialog.h"
#include "level/dialogs/OutOfMovesDialog.h"
#include "level/results/LogoDialog.h"
#include "menu/shop/MoreLivesDialog.h"
#include "menu/shop/ShopDialogInGame.h"
#include "support/Online.h"

namespace {

TEST(OutOfMoves, ContinuesGrowDearerUntilTheShopAndAnotherTryStartsAfresh)
{
    LevelGame game{LevelGame::AtLevel(11).WithCoins(600).WithLives(5)};
    PlayerData& player = *PlayerData::Instance;
    game.StartLevel();
    // The prices are 100, 200 and 200, so 600 coins go down to 500, 300 and 100. The second and
    // third continue also put 1 and 2 rockets on the board.
    for (const auto& [coinsLeft, rockets] : {std::pair{500, 0}, {300, 1}, {100, 2}}) {
        game.SpendAllMoves();
        EXPECT_FALSE(game.IsShown("WinMoves"));
        // Counted before paying, because combos already on the board would otherwise pass for the
        // rockets that come with the moves.
        const int combos = GameBoard::Instance->GetRemainingBoostersCount();
        game.Tap("PlayOn");
        game.UntilPlayable();
        EXPECT_EQ(game.Text("Moves"), "5");
        EXPECT_EQ(player.GetCoins(), coinsLeft);
        EXPECT_EQ(GameBoard::Instance->GetRemainingBoostersCount(), combos + rockets);
    }

    game.SpendAllMoves();
    // The price is 200 and only 100 coins are left, so the shop opens instead. Closing it returns
    // to the same offer.
    game.Tap("PlayOn");
    game.UntilDialog<ShopDialogInGame>();
    game.Tap("ShopDialogInGame/Close");
    game.UntilDialog<OutOfMovesDialog>();
    EXPECT_EQ(game.Text("Price"), "200");
    // Three paid offers and this one make 4; coming back from the shop does not play the sound
    // again.
    EXPECT_EQ(game.TimesPlayed("GAME_OUTOFMOVES"), 4);

    game.Tap("OutOfMovesDialog/Close");
    game.UntilDialog<LevelFailedDialog>();
    EXPECT_EQ(player.GetHealth(), 4);
    EXPECT_EQ(player.GetCurrentLevelAttempts(), 1);

    game.Tap("TryAgain");
    game.UntilPlayable();
    EXPECT_EQ(game.Text("Moves"), "27");
    EXPECT_EQ(game.Text("Goals/Count"), "200");
    EXPECT_EQ(GameManager::Instance->Score(), 0);
    game.SpendAllMoves();
    // A new try starts again at the lowest price.
    EXPECT_EQ(game.Text("Price"), "100");
}

TEST(OutOfMoves, BoughtMovesComeWithAPairToTap)
{
    LevelGame game{LevelGame::AtLevel(11).WithCoins(100)};
    game.DraftLevel({"rrb", "byg", "ygy"}, {.colors = "bgry", .objectives = {LevelGame::MANY_BLUES}});
    game.StartLevel();
    game.SpendAllMoves();
    // Neighbouring tiles differ by 1 in x + y and so get different colours. No pair is left to tap
    // until the continue provides one.
    constexpr BlockColor CHEQUERS[] = {BlockColor::RED, BlockColor::BLUE};
    for (const BoardTile* tile : GameBoard::Instance->PlayableTiles()) {
        tile->GetBlock()->ChangeBlockColor(CHEQUERS[(tile->xIndex + tile->yIndex) % 2]);
    }
    game.Tap("PlayOn");
    game.MakeMove();
    EXPECT_EQ(game.Text("Moves"), "4");
}

TEST(OutOfMoves, ABirdThatLandsLateTurnsTheOfferIntoAWin)
{
    // The goals are met before the offer appears in the first two rounds, and after it in the
    // third.
    for (const double delay : {0.0, 1.5, 4.0}) {
        SCOPED_TRACE(delay);
        LevelGame game{LevelGame::AtLevel(11).WithLives(5)};
        game.DraftLevel({"rrv", "bbg", "ggb"});
        game.StartLevel();
        GameManager::Instance->SetAvailableMoves(1);
        game.TapTile(1, 1);
        game.Advance(0.7 + delay);
        game.CollectObjectives();
        game.Step();
        EXPECT_FALSE(game.CanTap("PlayOn"));
        // Called directly, since a click may already be under way when the goals are met. It must
        // not turn the win into a loss.
        GameManager::Instance->OutOfMovesExitClicked();

        game.UntilDialog<LogoDialog>();
        game.WinLevel();
        EXPECT_EQ(PlayerData::Instance->GetHealth(), 5);
        // Only the delay of 4 seconds leaves time for the offer and its sound.
        EXPECT_EQ(game.TimesPlayed("GAME_OUTOFMOVES"), delay > 2 ? 1 : 0);
    }
}

TEST(OutOfMoves, ALostLevelStaysLostAndNeedsALifeToBeTriedAgain)
{
    LevelGame game{LevelGame::AtLevel(11).WithLives(1)};
    game.StartLevel();
    game.LoseLevel();
    // Goals that are met after the loss must neither win the level nor unlock the next.
    game.CollectObjectives();
    game.Advance(10);
    EXPECT_EQ(LevelManager::GetCurrentLevelNumber(), 11);
    // The only life went with the loss, so another try leads to the dialog for lives.
    game.Tap("TryAgain");
    game.UntilDialog<MoreLivesDialog>();
}

TEST(OutOfMoves, ALevelRushIsGivenUpOnlyAfterAWarning)
{
    LevelGame game{LevelGame::AtLevel(33)};
    PlayerData::Instance->SetLevelRushActive(true);
    PlayerData::Instance->SetLevelRushState(2);
    game.StartLevel();
    EXPECT_EQ(GameBoard::Instance->GetRemainingBoostersCount(), 4);
    game.SpendAllMoves();
    game.Tap("OutOfMovesDialog/Close");
    // Two taps on Close bring up the warning but do not yet lose the level; that takes another tap
    // once the question is shown.
    game.Tap("OutOfMovesDialog/Close");
    game.Advance(2);
    EXPECT_TRUE(game.Shows("Are you sure?"));
    game.Tap("OutOfMovesDialog/Close");
    game.UntilDialog<LevelFailedDialog>();
    EXPECT_EQ(PlayerData::Instance->GetLevelRushState(), 0);
}

TEST(OutOfMoves, VideosAreOfferedByTheCoinsAndTheDay)
{
    struct Case {
        int coins;
        int watchedToday;
        int dayOfJune;
        bool offered;
    };
    constexpr int WEDNESDAY = 12;
    constexpr int SUNDAY = 16;
    // The first video of a day is offered up to 1000 coins, later ones up to 500. On the Wednesday
    // the offer ends after two videos, while on the Sunday a fourth is still possible.
    for (const Case& c : {Case{1001, 0, SUNDAY, false},
                          {1000, 0, SUNDAY, true},
                          {501, 1, SUNDAY, false},
                          {500, 3, SUNDAY, true},
                          {500, 1, WEDNESDAY, true},
                          {500, 2, WEDNESDAY, false}}) {
        LevelGame game{LevelGame::AtLevel(18).WithCoins(c.coins), {.date = {2024, 6, c.dayOfJune, 12, 0, 0}}};
        game.StartLevel();
        // Set above every watchedToday in the cases, so that this limit does not decide the
        // outcome.
        PlayerKeys::AD_LIMIT.Set(9);
        PlayerData::Instance->SetExtraMovesAdCountToday(c.watchedToday);
        game.SpendAllMoves();
        EXPECT_EQ(game.IsShown("WinMoves/Video"), c.offered) << c.coins << " coins, " << c.watchedToday << " watched";

        // The wheel opens either way; a video comes before it only where one was offered.
        game.Tap("WinMoves");
        if (c.offered) {
            WatchVideo(game);
        }
        game.UntilDialog<SpinWheelDialog>();
        EXPECT_EQ(PlayerData::Instance->ExtraMovesAdUsed(), c.offered);
    }
}

} // namespace
