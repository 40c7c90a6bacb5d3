/*
 * Registers pictures of playing a level, from preparing it through its tutorials and powers to
 * winning or losing. Draft lays out a board and Play starts a level on it; the helpers after them
 * drive a level to one moment: Begin to a dialog of its start, RunOut and Lose to a failed end,
 * Win and WinAmongOthers to the results. Helpers that take just the game can stand in PAGES by
 * themselves, which is why some carry their dialog or number as a template argument.
 */
#include "gallery/Gallery.h"
#include "level/GameManager.h"
#include "level/LevelManager.h"
#include "level/boosters/BuyBoosterDialog.h"
#include "level/dialogs/GameExitDialog.h"
#include "level/dialogs/GamePauseDialog.h"
#include "level/dialogs/LevelIntroDialog.h"
#include "level/dialogs/LevelPrepareDialog.h"
#include "level/powers/NewUserPowerTutorialDialog.h"
#include "level/powers/UserPowerDialog.h"
#include "level/powers/UserPowerUnlockedDialog.h"
#include "level/results/LevelCompletedDialog.h"
#include "level/results/LogoDialog.h"
#include "level/results/VictoryAnimationDialog.h"
#include "level/tutorials/ClickCubesTutorialDialog.h"
#include "level/tutorials/LevelButtonTutorialDialog.h"
#include "level/tutorials/LevelTutorialDialog.h"
#include "level/tutorials/ObjectivesTutorialDialog.h"
#include "online/ads/AdManager.h"
#include "online/packets/LevelPackets.h"
#include "player/PlayerData.h"

namespace {

using enum GameObjectiveType;

// SHUFFLE is set to none after WithPowers has given two. Tapping it therefore leads to
// BuyBoosterDialog, while BOWLING_BALL, with two left, leads to UserPowerDialog.
const Save PLAYER =
    Save().AtLevel(27).WithCoins(1250).WithTutorialsSeen().WithPowers(2).WithPower(UserPowerType::SHUFFLE, 0);
const Save WITH_VIDEOS = PLAYER.WithCoins(400).With(PlayerKeys::PLAY_WITH_AD_TUTORIAL_DISPLAYED, true);

/// A board of the full size, which leaves the interface the least room.
void Draft(Game& game, int objectives = 3)
{
    Drawing rows{" ******* ", "*********", "*********", "**-******", "******O**",
                 "*********", "*********", "*********", " *** *** "};
    // Each further objective adds its row to the earlier changes: 3 replaces rows 7 and 1, 4 also
    // row 8. The new rows keep the nine columns of those they replace.
    if (objectives >= 2) {
        rows[7] = "*###*###*";
    }
    if (objectives >= 3) {
        rows[1] = "****v****";
    }
    if (objectives >= 4) {
        rows[8] = " III III ";
    }
    game.DraftLevel(rows, {.colors = "bgryp", .objectives = {{OBJECTIVE_BLOCK_BLUE, 120}}});
}

void Play(Game& game, int objectives = 3)
{
    Draft(game, objectives);
    game.StartLevel();
    game.Advance(0.5);
}

template <int OBJECTIVES>
void PlayWith(Game& game)
{
    Play(game, OBJECTIVES);
    // The score grows with the number of objectives: 0 for 1, a third of the maximum for 2, two
    // thirds for 3, all of it for 4. Multiplying comes first, since (OBJECTIVES - 1) / 3 in whole
    // numbers would be 0 below 4.
    GameManager::Instance->SetScore(LevelManager::Instance->CurrentLevelData().maxScore * (OBJECTIVES - 1) / 3);
    game.Advance(1.5);
}

void Prepare(Game& game)
{
    Draft(game);
    // Waits for the video first, so that the dialog opens with one already loaded.
    game.Until([] { return AdManager::Instance->IsRewardedVideoLoaded(); });
    game.Open<LevelPrepareDialog>();
    game.Advance(1);
}

/// Starts the level, and stops at one of the dialogs of its start.
template <class Dialog>
void Begin(Game& game)
{
    game.Open<LevelPrepareDialog>();
    game.Tap("LevelPrepareDialog/Play");
    // This condition also acts: when checked, it taps away a tutorial that stands before the
    // wanted dialog. The second test keeps it from tapping away the wanted one when that is a
    // tutorial itself, and CanTap holds the tap back until the button can be pressed.
    game.Until([&game] {
        if (game.Dialog<TutorialDialog>() && !game.Dialog<Dialog>() && game.CanTap("Continue")) {
            game.Tap("Continue");
        }
        // The first test also makes sure there is a dialog before IsAtRest is called on it.
        return game.Dialog<Dialog>() && game.Dialog()->IsAtRest();
    });
    game.Advance(0.4);
}

template <class Dialog>
void BeginDraft(Game& game)
{
    Draft(game, 4);
    Begin<Dialog>(game);
}

template <int TIMES>
void RunOut(Game& game)
{
    Play(game);
    // Plays on TIMES - 1 times. With 1 the loop is skipped; with 3 the moves run out and PlayOn is
    // tapped twice, then they run out a third time and the dialog stays.
    for (int time = 1; time < TIMES; ++time) {
        game.SpendAllMoves();
        game.Tap("PlayOn");
    }
    game.SpendAllMoves();
    game.Advance(0.6);
}

void Lose(Game& game)
{
    Play(game);
    game.LoseLevel();
    game.Advance(1);
}

template <class Dialog>
void Win(Game& game, double wait)
{
    Play(game);
    game.CollectObjectives();
    game.UntilDialog<Dialog>(90);
    game.Advance(wait);
}

void WinAmongOthers(Game& game, double wait)
{
    Play(game);
    auto scores = std::make_shared<Backend::DataStructures::LevelScoreDataList>();
    for (const char* name : {"Marguerite", "Ola", "WWWWWWWWWWWWWWW", "You", "Tomasz", "Kiki"}) {
        auto& row = scores->list.emplace_back();
        row.nickname = name;
        // The size already counts the new row, so ranks start at 1. The rest follows from the
        // rank: the level is 600 for the first and 150 for the fourth, and the fourth, You, is
        // marked as the player's own row.
        row.rank = static_cast<int>(scores->list.size());
        row.levelNumber = 600 / row.rank;
        row.mine = row.rank == 4;
        row.wasInheavenTrialAtLeastOnce = row.rank == 3;
        row.heavenTrialStars = 128;
    }
    // All of this is set before the objectives are collected, because collecting them wins the
    // level and the results dialog follows. A previous rank of 9 and a row at rank 4 make a climb
    // of five places.
    GameManager::Instance->levelHighscores = scores;
    PlayerData::Instance->SetPreviousHighscoresRank(9);
    PlayerData::Instance->SetFriendlyFunRunning(true);
    PlayerData::Instance->SetFriendlyFunFinished(false);
    game.CollectObjectives();
    game.UntilDialog<LevelCompletedDialog>(90);
    game.Advance(wait);
}

void WinFirstLevel(Game& game)
{
    Play(game);
    game.WinLevelAndLeave();
    // Hides whatever other dialogs come up on the way, until the tutorial is the one on show.
    game.Until([&game] {
        if (game.Dialog() && !game.Dialog<LevelButtonTutorialDialog>()) {
            game.Dialog()->Hide(true);
        }
        return game.Dialog<LevelButtonTutorialDialog>() != nullptr;
    });
    game.Advance(1);
}

const GalleryPages PAGES{
    {"GameScene-1", PlayWith<1>, PLAYER.AtLevel(12)},
    {"GameScene-2", PlayWith<2>, PLAYER.AtLevel(260)},
    {"GameScene-3", PlayWith<3>, PLAYER.AtLevel(420)},
    {"GameScene-4", PlayWith<4>, PLAYER.AtLevel(588)},
    {"LevelPrepareDialog",
     [](Game& game) {
         Prepare(game);
         game.Tap("ROCKET");
         game.Advance(0.6);
     },
     PLAYER.AtLevel(12).WithBooster(BoosterType::STAR, 0)},
    {"LevelPrepareDialog-locked", Prepare, PLAYER.AtLevel(3)},
    {"LevelPrepareDialog-introduction", Prepare, Save().AtLevel(6)},
    {"LevelPrepareDialog-video", Prepare, WITH_VIDEOS.WithCookiePower(75).WithBoltPower(12)},
    {"LevelPrepareDialog-hint", Prepare, PLAYER.With(PlayerKeys::PLAY_WITH_AD_TUTORIAL_DISPLAYED, false)},
    {"LevelIntroDialog", BeginDraft<LevelIntroDialog>, PLAYER},
    {"ObjectivesTutorialDialog", Begin<ObjectivesTutorialDialog>, Save()},
    {"ObjectivesTutorialDialog-moves",
     [](Game& game) {
         Begin<ObjectivesTutorialDialog>(game);
         game.Tap("Continue");
         game.Advance(0.6);
     },
     Save()},
    {"ClickCubesTutorialDialog", Begin<ClickCubesTutorialDialog>, Save()},
    {"LevelButtonTutorialDialog", WinFirstLevel, Save().WithTutorialsSeen()},
    {"LevelTutorialDialog", BeginDraft<LevelTutorialDialog>, Save().AtLevel(9)},
    {"UserPowerUnlockedDialog",
     [](Game& game) {
         game.Open<UserPowerUnlockedDialog>(NewUserPowerTutorialType::BOWLING_BALL);
         game.Advance(1);
     }},
    {"NewUserPowerTutorialDialog", BeginDraft<NewUserPowerTutorialDialog>, Save().AtLevel(13)},
    {"UserPowerDialog",
     [](Game& game) {
         Play(game);
         game.TapBar("BOWLING_BALL");
         game.UntilDialog<UserPowerDialog>();
     },
     PLAYER},
    {"UserPowerDialog-tutorial",
     [](Game& game) {
         // Reaches the same dialog as the page above, but through the tutorial's Continue instead
         // of the power bar.
         BeginDraft<NewUserPowerTutorialDialog>(game);
         game.Tap("Continue");
         game.UntilDialog<UserPowerDialog>();
     },
     Save().AtLevel(10)},
    {"BuyBoosterDialog",
     [](Game& game) {
         game.Open<BuyBoosterDialog>(BoosterDialogOpenedFrom::LEVEL_PREPARED_DIALOG, BuyBoosterDialogType::ROCKET);
     }},
    {"BuyBoosterDialog-power",
     [](Game& game) {
         Play(game);
         game.TapBar("SHUFFLE");
         game.UntilDialog<BuyBoosterDialog>();
     },
     PLAYER},
    {"GamePauseDialog",
     [](Game& game) {
         Play(game);
         game.TapBar("Pause");
         game.Tap("Music");
         game.Advance(0.6);
     },
     PLAYER},
    {"GameExitDialog",
     [](Game& game) {
         Play(game);
         game.Open<GameExitDialog>();
         game.Advance(0.3);
     },
     PLAYER},
    {"OutOfMovesDialog", RunOut<1>, PLAYER.AtLevel(11)},
    {"OutOfMovesDialog-rocket", RunOut<2>, WITH_VIDEOS},
    {"OutOfMovesDialog-rockets", RunOut<3>, PLAYER.WithCoins(5000)},
    {"OutOfMovesDialog-rush",
     [](Game& game) {
         // Set before RunOut starts the level, so that the rush is already active when the moves
         // run out.
         PlayerData::Instance->SetLevelRushActive(true);
         PlayerData::Instance->SetLevelRushState(2);
         RunOut<1>(game);
         game.Tap("OutOfMovesDialog/Close");
         game.Advance(1.6);
     },
     PLAYER.AtLevel(33)},
    {"LevelFailedDialog", Lose, PLAYER.AtLevel(11)},
    {"LevelFailedDialog-video", Lose, WITH_VIDEOS.WithCookiePower(75)},
    {"LogoDialog", [](Game& game) { Win<LogoDialog>(game, 1.7); }, PLAYER.AtLevel(7)},
    {"VictoryAnimationDialog", [](Game& game) { Win<VictoryAnimationDialog>(game, 1.6); }, PLAYER},
    {"LevelCompletedDialog", [](Game& game) { Win<LevelCompletedDialog>(game, 2.5); }, PLAYER},
    {"LevelCompletedDialog-highscores", [](Game& game) { WinAmongOthers(game, 5); }, PLAYER},
    {"LevelCompletedDialog-events", [](Game& game) { WinAmongOthers(game, 3.2); }, PLAYER.AtLevel(44)},
};

} // namespace
