#include "core/app/ApplicationManager.h"
#include "core/files/FileUtils.h"
#include "level/LevelGame.h"
#include "level/results/LevelCompletedDialog.h"
#include "level/results/LevelHighscoreEntry.h"
#include "level/results/LogoDialog.h"
#include "level/results/VictoryAnimationDialog.h"
#include "menu/MenuManager.h"
#include "online/packets/LevelPackets.h"
#include "support/Crashes.h"
#include "support/Online.h"

namespace {

using Backend::DataStructures::LevelScoreDataList;
using enum GameObjectiveType;

/// No control is here, and no tile.
constexpr Vec2 NOWHERE{0, -4.9f};

/// Rows ranked from 1, of which `own` is the player's unless it is 0.
std::shared_ptr<LevelScoreDataList> Highscores(int rows, int own)
{
    auto scores = std::make_shared<LevelScoreDataList>();
    for (int rank = rows; rank > 0; --rank) {
        scores->list.emplace_back().rank = rank;
        scores->list.back().mine = rank == own;
    }
    return scores;
}

TEST(Win, PaysForTheMovesLeftPlaysItsShowAndStoresTheRecord)
{
    LevelGame game{LevelGame::AtLevel(11)
                       .With(PlayerKeys::CURRENT_LEVEL_ATTEMPTS_KEY, 2)
                       .With(PlayerKeys::CURRENT_LEVEL_USED_MOVES_KEY, 63)};
    game.DraftLevel({"rrgg", "bbgg"}, {.objectives = {{OBJECTIVE_BLOCK_RED, 2}}});
    game.StartLevel();
    game.TapTile(1, 1);
    game.Until([] { return GameManager::Instance->GameFinished(); });
    const int score = GameManager::Instance->Score() + 26 * 1350;

    game.UntilDialog<LogoDialog>();
    game.UntilDialog<VictoryAnimationDialog>(60);
    EXPECT_EQ(game.Text("Moves"), "0");
    game.UntilDialog<LevelCompletedDialog>();
    EXPECT_EQ(game.TimesPlayed("GAME_FIREWORK"), 3);
    EXPECT_EQ(game.Text("Score"), fmt::format("SCORE: {}", score));
    game.Tap("Continue");
    game.UntilMenu();

    const auto records = FileUtils::GetLevelCompletionList().list;
    ASSERT_EQ(records.size(), 1);
    const auto& record = records.front();
    EXPECT_EQ(std::tuple(record.levelNumber, record.score, record.stars, record.attempts, record.averageMoves),
              std::tuple(11, score, 3, 3, 21));
    EXPECT_EQ(PlayerData::Instance->GetCurrentLevelAttempts(), 0);
    EXPECT_FALSE(PlayerData::Instance->IsGameInProgress());
}

TEST(Win, ALastMoveThatMakesAComboIsCelebratedOnce)
{
    LevelGame game{LevelGame::AtLevel(11)};
    game.DraftLevel({"rrrrrrrrr", "rrrrrrrrr", "bbggbbggb"}, {.objectives = {{OBJECTIVE_BLOCK_RED, 18}}});
    game.StartLevel();
    GameManager::Instance->SetAvailableMoves(1);
    game.TapTile(1, 1);
    game.UntilDialog<LevelCompletedDialog>(60);
    game.Advance(15);
    EXPECT_EQ(game.TimesPlayed("GAME_LOGO_WIN"), 1);
    EXPECT_EQ(DialogManager::Instance->QueueLength(), 0);
    EXPECT_EQ(LevelManager::GetCurrentLevelNumber(), 12);
}

/// Seconds after the last icon has arrived. Each costs a whole game, so there is one for each stage that treats a tap
/// in its own way.
constexpr double MOMENTS_OF_THE_SHOW[] = {
    0.2,  // The board settles.
    0.8,  // The bonus is still to come.
    1.3,  // The logo enters.
    2.5,  // The logo can be skipped.
    4.4,  // It is about to leave.
    4.8,  // It leaves, and the fireworks of the moves are due.
    6.8,  // Moves turn into combos.
    7.6,  // The state has moved on, and waits for the board.
    9.2,  // Combos go off.
    10.5, // From here on the victory, the dialog's entry and its stars, sooner or later by the moves left.
    12,   13.5, 15,
};

/// The moves that are left, and whether the player goes on tapping after the first tap.
class WinSkipped : public testing::TestWithParam<std::tuple<int, bool>> {};

TEST_P(WinSkipped, AtAnyMomentEndsInOneDialogWithTheFullBonus)
{
    const auto [movesLeft, keepsTapping] = GetParam();
    for (const double moment : MOMENTS_OF_THE_SHOW) {
        SCOPED_TRACE(moment);
        LevelGame game{LevelGame::AtLevel(11)};
        game.DraftLevel({"rrgg-", "bbggr"}, {.objectives = {{OBJECTIVE_BLOCK_RED, 1}}});
        game.StartLevel();
        GameManager::Instance->SetAvailableMoves(movesLeft);
        game.CollectObjectives();
        game.Until([] { return ObjectiveManager::Instance->AllObjectivesCompleted(); });
        game.Advance(moment);
        for (int taps = keepsTapping ? 100 : 1; taps > 0; --taps) {
            game.TapAt(NOWHERE);
        }
        game.UntilDialog<LevelCompletedDialog>();
        game.Advance(12);

        EXPECT_TRUE(game.CanTap("LevelCompletedDialog/Continue"));
        EXPECT_EQ(DialogManager::Instance->QueueLength(), 0);
        // The attempt is counted, and the level recorded, once.
        const auto records = FileUtils::GetLevelCompletionList().list;
        ASSERT_EQ(records.size(), 1U);
        EXPECT_EQ(records.front().attempts, 1);
        EXPECT_EQ(LevelManager::Instance->levelEndedData->achievedScore, 800 + 200 + movesLeft * 1350);
    }
}

INSTANTIATE_TEST_SUITE_P(Taps, WinSkipped,
                         testing::Values(std::tuple(0, false), std::tuple(4, false), std::tuple(4, true)));

TEST(Win, ATapOnTheLogoGoesStraightToTheResult)
{
    LevelGame game{LevelGame::AtLevel(3)};
    game.StartLevel();
    game.CollectObjectives();
    game.UntilShown("TapToSkip");
    game.Advance(0.2);
    game.TapAt(NOWHERE);
    EXPECT_TRUE(game.Dialog<LevelCompletedDialog>());
}

TEST(CompletedDialog, CanBeContinuedWhateverTheHighScoresAre)
{
    struct Case {
        int rows;
        int own;
        bool arriveLate;
        bool shown;
    };
    for (const Case& c : {Case{0, 0, false, false},
                          {5, 0, false, false},
                          {1, 1, false, true},
                          {500, 400, false, true},
                          {5, 2, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.own << " of " << c.rows);
        LevelGame game{LevelGame::AtLevel(11).With(PlayerKeys::PREVIOUS_HIGHSCORES_RANK, 403)};
        game.StartLevel();
        GameManager::Instance->SetAvailableMoves(0);
        game.CollectObjectives();
        if (c.arriveLate) {
            game.Until([&game] { return game.Dialog<LevelCompletedDialog>() != nullptr; });
        }
        GameManager::Instance->levelHighscores = Highscores(c.rows, c.own);
        game.WinLevel();

        EXPECT_EQ(game.IsShown("Highscores"), c.shown);
        EXPECT_EQ(PlayerData::Instance->PreviousHighscoresRank(), c.shown ? c.own : 403);
        if (c.shown) {
            EXPECT_EQ(game.Text("RankChange"), fmt::format("+{}", 403 - c.own));
            EXPECT_NEAR(game.Find("RankChange").GetInParents<LevelHighscoreEntry>()->GetNode().Position().x, 0, 0.01);
        }
    }
}

TEST(CompletedDialog, CreditsStarsToThePiggyBankUntilItIsFullEvenWhenSkipped)
{
    for (const auto& [before, after] : {std::pair{10, 13}, {29, 30}}) {
        LevelGame game{LevelGame::AtLevel(33).With(PlayerKeys::PIGGYBANK_STARS, before)};
        game.StartLevel();
        game.CollectObjectives();
        game.UntilDialog<LevelCompletedDialog>(60);
        EXPECT_FALSE(game.IsShown("Continue"));
        game.TapAt(NOWHERE);
        game.Advance(0.6);
        EXPECT_TRUE(game.CanTap("Continue"));
        EXPECT_EQ(PlayerData::Instance->PiggyBankStars(), after);
        EXPECT_EQ(*LevelCompletedDialog::piggyBankJustCompleted, after == 30);
    }
}

TEST(CompletedDialog, ShowsOtherPlayersAndFriendlyFunPointsOnline)
{
    TestServer server;
    TestPlayer rival{server, 33};
    rival.SetNickname("Rival");
    rival.Win(33, 3);
    LevelGame game{LevelGame::AtLevel(33), ConnectedTo(server)};
    UntilConnected(game);
    game.DismissDialogs();
    game.StartLevel();
    GameManager::Instance->SetAvailableMoves(0);
    game.CollectObjectives();
    game.UntilDialog<LevelCompletedDialog>(60);
    game.Advance(2.6);
    EXPECT_TRUE(game.Shows("Rival"));
    EXPECT_EQ(game.Text("FriendlyFun/Points"), "160");

    game.WinLevelAndLeave();
    EXPECT_EQ(PlayerData::Instance->PiggyBankStars(), 3);
    game.Until([] { return FileUtils::GetLevelCompletionList().list.empty(); });
}

} // namespace

/// A won level on which the game is killed, and what it has to find when it starts again.
class KilledAfterWin {
public:
    explicit KilledAfterWin(const Save& save = LevelGame::AtLevel(30).WithLives(4), const Action& beforeStart = {},
                            const Drawing& board = {"rrgg", "bbgg"})
        : game{save, {.prepare = [this](platform::HeadlessHost& host) { crashes.Watch(host); }}}
    {
        PlayerData& player = *PlayerData::Instance;
        player.SetMedalQuestActive(true);
        player.SetMedalQuestMedalCount(3);
        chestStars = player.GetStarChestStarsCount();
        if (beforeStart) {
            beforeStart();
        }
        game.DraftLevel(board, {.objectives = {{OBJECTIVE_BLOCK_RED, 2}}});
        game.StartLevel();
        GameManager::Instance->SetAvailableMoves(4);
        game.TapTile(1, 1);
        game.Until([] { return ObjectiveManager::Instance->ObjectivesPendingCompletion(); });
    }

    /// Stops the disk at once, and starts the game again from what it holds.
    void Kill()
    {
        crashes.Crash();
        game.KillAndRestart();
        crashes.CheckStart();
        game.UntilMenu();
        game.DismissDialogs();
        game.Advance(1);
    }

    /// The stars paid into the chest are those shown when the game was killed, or those of the win's end.
    void ExpectTheWinKept(int stars)
    {
        const PlayerData& player = *PlayerData::Instance;
        EXPECT_EQ(LevelManager::GetCurrentLevelNumber(), 31);
        EXPECT_EQ(player.GetHealth(), 4);
        EXPECT_FALSE(player.IsGameInProgress());
        EXPECT_EQ(player.GetCurrentLevelAttempts(), 0);
        EXPECT_EQ(player.GetStarChestStarsCount() - chestStars, stars);
        EXPECT_EQ(player.GetMedalQuestMedalCount(), 4);
        const auto records = FileUtils::GetLevelCompletionList().list;
        ASSERT_EQ(records.size(), 1U);
        EXPECT_EQ(std::tuple(records[0].levelNumber, records[0].stars, records[0].attempts), std::tuple(30, stars, 1));
    }

    Crashes crashes;
    LevelGame game;
    int chestStars = 0;
};

TEST(Win, IsKeptWhenTheGameIsKilledAtAnyMomentOfItsShow)
{
    // Seconds from the moment that the objectives are met: their counters, the logo and its bonus, the moves left
    // turning into combos, the victory, the completed dialog's entry, and the dialog at rest.
    constexpr double MOMENTS[] = {0, 0.5, 1.2, 2, 3, 4.5, 6, 7.5, 9, 10.5, 12, 13.5, 16, 20};
    for (const double moment : MOMENTS) {
        SCOPED_TRACE(moment);
        KilledAfterWin killed;
        killed.game.Advance(moment);
        const int shownStars = GameManager::Instance->GetAchievedStarsCount();
        killed.Kill();
        killed.ExpectTheWinKept(shownStars);
    }
}

TEST(Win, IsPaidOnceWhenTheGameIsKilledDuringTheMenusCelebration)
{
    // Seconds from the menu's first frame: before and after the stars, the medal and the level button.
    constexpr double MOMENTS[] = {0, 0.3, 0.6, 1, 1.5, 2.5, 3.5, 5};
    for (const double moment : MOMENTS) {
        SCOPED_TRACE(moment);
        KilledAfterWin killed;
        killed.game.Until([&] { return killed.game.CanTap("LevelCompletedDialog/Continue"); }, 40);
        const int stars = GameManager::Instance->GetAchievedStarsCount();
        killed.game.Tap("LevelCompletedDialog/Continue");
        killed.game.Until([] { return MenuManager::Instance && ApplicationManager::IsMenuScene(); });
        killed.game.Advance(moment);
        killed.Kill();
        killed.ExpectTheWinKept(stars);
    }
}

TEST(Win, KeepsWhatItsShowHasCountedWhenTheGameIsKilled)
{
    {
        SCOPED_TRACE("the daily challenge's level");
        KilledAfterWin killed{LevelGame::AtLevel(41).WithLives(4),
                              [] { PlayerData::Instance->SetDailyChallengeQuestId(QuestType::LEVELS); }};
        const int progress = PlayerData::Instance->DailyChallengeQuestProgress();
        killed.game.Until([&] { return PlayerData::Instance->DailyChallengeQuestProgress() > progress; });
        killed.Kill();
        EXPECT_EQ(LevelManager::GetCurrentLevelNumber(), 42);
        EXPECT_EQ(PlayerData::Instance->DailyChallengeQuestProgress(), progress + 1);
    }
    // The winning move joins a storm to a rocket: the storm's reds become rockets, which meet the goal, and they then
    // fire one by one and count for the rockets' challenge while the board settles. Seconds from the moment that the
    // objectives are met: after the first rocket, after the second, the board at rest, the logo, the combos.
    for (const double moment : {2.4, 2.8, 4.0, 6.0, 9.0}) {
        SCOPED_TRACE(testing::Message() << "rockets counted until " << moment);
        KilledAfterWin killed{LevelGame::AtLevel(41).WithLives(4),
                              [] { PlayerData::Instance->SetDailyChallengeQuestId(QuestType::ROCKETS); },
                              {"R-ggbb", "bbggpb", "pbrbpg", "gpbprb"}};
        const int progress = PlayerData::Instance->DailyChallengeQuestProgress();
        killed.game.Advance(moment);
        const int counted = PlayerData::Instance->DailyChallengeQuestProgress();
        EXPECT_GT(counted, progress);
        killed.Kill();
        EXPECT_EQ(LevelManager::GetCurrentLevelNumber(), 42);
        EXPECT_EQ(PlayerData::Instance->DailyChallengeQuestProgress(), counted);
    }
    for (const bool allLanded : {false, true}) {
        SCOPED_TRACE(allLanded ? "all the piggy bank's stars" : "the piggy bank's first star");
        KilledAfterWin killed{LevelGame::AtLevel(33).WithLives(4).With(PlayerKeys::PIGGYBANK_STARS, 10)};
        killed.game.Until(
            [&] {
                return allLanded ? killed.game.CanTap("LevelCompletedDialog/Continue")
                                 : PlayerData::Instance->PiggyBankStars() > 10;
            },
            40);
        const int shown = PlayerData::Instance->PiggyBankStars();
        EXPECT_EQ(shown - 10, allLanded ? GameManager::Instance->GetAchievedStarsCount() : 1);
        killed.Kill();
        EXPECT_EQ(LevelManager::GetCurrentLevelNumber(), 34);
        EXPECT_EQ(PlayerData::Instance->PiggyBankStars(), shown);
    }
}
