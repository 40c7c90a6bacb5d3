/*
 * Plays levels through the interface, from the first start of the game to the unlocking of the
 * last level. A test prepares a save, may draw its own board with DraftLevel, which has to come
 * before StartLevel, and then taps and lets game time pass. Results are read from the shown texts
 * and from the shared managers. Many checks fall between the moment when the goals are met and the
 * moment when their icons have landed, since the game must already treat the level as won in that
 * gap.
 */
#include "board/objects/BoardObject_Block.h"
#include "core/app/ApplicationManager.h"
#include "core/files/FileUtils.h"
#include "engine/scene/Camera.h"
#include "level/LevelGame.h"
#include "level/dialogs/GameExitDialog.h"
#include "level/dialogs/GamePauseDialog.h"
#include "level/dialogs/LevelIntroDialog.h"
#include "level/dialogs/LevelPrepareDialog.h"
#include "level/hud/Hud.h"
#include "level/results/LevelCompletedDialog.h"
#include "level/tutorials/ClickCubesTutorialDialog.h"
#include "level/tutorials/LevelTutorialDialog.h"
#include "level/tutorials/ObjectivesTutorialDialog.h"
#include "online/packets/LevelPackets.h"
#include "support/Online.h"
#include "support/board/BoardChecker.h"

namespace {

using enum GameObjectiveType;

TEST(LevelRun, AFreshInstallIsTaughtLevelOneWinsItAndReachesTheMenu)
{
    Game game{Save::Fresh()};
    game.Tap("IAgree");
    game.UntilDialog<ObjectivesTutorialDialog>();
    EXPECT_TRUE(game.Shows("Collect remaining blocks"));
    game.Tap("Continue");
    EXPECT_TRUE(game.Shows("Do not run out of moves"));
    game.Tap("Continue");
    game.UntilDialog<LevelTutorialDialog>();
    game.Tap("Continue");
    game.UntilDialog<ClickCubesTutorialDialog>();

    EXPECT_EQ(GameManager::Instance->Score(), 0);
    game.Tap("Cubes");
    game.UntilPlayable();
    EXPECT_GT(GameManager::Instance->Score(), 0);
    EXPECT_EQ(game.Text("Moves"), "26");

    // True as soon as the goals are met, even while icons are still flying.
    const auto won = [] { return ObjectiveManager::Instance->ObjectivesPendingCompletion(); };
    while (!won()) {
        game.MakeMove();
        // Waiting for an idle board alone could run on into the win's show, so the wait also ends
        // when the goals are met.
        game.Until([&] { return won() || !GameBoard::Instance->IsBusy(); });
    }
    // The whole show of the win comes before this dialog, hence the longer limit.
    game.UntilDialog<LevelCompletedDialog>(60);
    game.Tap("Continue");
    game.UntilMenu();
    EXPECT_TRUE(game.Shows("Level 2"));
    EXPECT_EQ(FileUtils::GetLevelCompletionList().list.size(), 1);
}

TEST(LevelRun, ATapSkipsTheIntroFromLevelFour)
{
    for (const int level : {3, 4}) {
        LevelGame game{LevelGame::AtLevel(level)};
        game.Open<LevelPrepareDialog>();
        game.Tap("LevelPrepareDialog/Play");
        game.UntilDialog<LevelIntroDialog>();
        game.TapAt({});
        // The same tap leaves the intro open on level 3 and closes it on level 4.
        EXPECT_EQ(game.Dialog<LevelIntroDialog>() != nullptr, level == 3);
        game.UntilPlayable();
        // The tap that closed the intro must not reach the board as a move.
        EXPECT_EQ(GameManager::Instance->TotalMovesUsed(), 0);
    }
}

TEST(LevelRun, CountersFollowTheirIconsAndTheLevelIsWonWithTheLast)
{
    LevelGame game{LevelGame::AtLevel(7)};
    game.DraftLevel({"rrrr", "bbgg"}, {.objectives = {{OBJECTIVE_BLOCK_RED, 3}}});
    game.StartLevel();
    game.TapTile(1, 1);
    game.Advance(0.5);
    // Four reds have met the goal of 3, but the counter waits for the icons and still shows the
    // full number.
    EXPECT_EQ(game.Text("Goals/Count"), "3");
    // Nothing can lose the level once its goals are met, so the next one is unlocked while the icons fly.
    EXPECT_EQ(LevelManager::GetCurrentLevelNumber(), 8);
    // This tap hits a blue pair. With the goals met the board takes no more moves, so the count
    // stays at 1.
    game.TapTile(1, 2);
    EXPECT_EQ(GameManager::Instance->TotalMovesUsed(), 1);

    game.UntilShown("Goals/Tick", 2);
    // The level was unlocked when the goals were met; the arrival of the last icon must not unlock
    // another.
    EXPECT_EQ(LevelManager::GetCurrentLevelNumber(), 8);
}

TEST(LevelRun, QuicksandThatSpreadsWhileIconsFlyIsStillCountedRight)
{
    LevelGame game{LevelGame::AtLevel(45)};
    game.DraftLevel({"rrr", "~~~"});
    game.StartLevel();
    // One quicksand is counted off and its icon starts to fly, then another appears before it
    // lands: 3 - 1 + 1 leaves 3 on the counter.
    ObjectiveManager::Instance->UpdateObjective(OBJECTIVE_QUICKSAND, {});
    ObjectiveManager::Instance->IncreaseQuicksandCount();
    game.Advance(2);
    EXPECT_EQ(game.Text("Goals/Count"), "3");
}

TEST(LevelRun, BlocksFlyToTheirClockUntilItBreaks)
{
    LevelGame game{LevelGame::AtLevel(252)};
    game.DraftLevel({"rrrr", "@@bb", "@@gg"}, {.properties = {{"color", "RED"}, {"count", "4"}}});
    game.StartLevel();
    game.TapTile(1, 1);
    game.Advance(0.5);
    // The clock needs 4 reds and the tapped group has 4, so the goal is met at once. It is not
    // completed until the blocks have reached the clock, which is why the two calls differ here.
    EXPECT_TRUE(ObjectiveManager::Instance->ObjectivesPendingCompletion());
    EXPECT_FALSE(ObjectiveManager::Instance->AllObjectivesCompleted());
    // The flying blocks score as well: 4 * 275 is 1100, which makes at least 2200 in total.
    EXPECT_GE(GameManager::Instance->Score(), 1100 + 4 * 275);
    game.UntilShown("Goals/Tick", 2);
    EXPECT_EQ(LevelManager::GetCurrentLevelNumber(), 253);
}

TEST(LevelRun, EveryGoalWithItsCounterFitsInsideThePanelOnEveryShape)
{
    // A count of 1000 gives each counter four digits, and four goals are the most that a level can
    // hold.
    const std::vector<GameObjective> goals{{OBJECTIVE_BLOCK_BLUE, 1000},
                                           {OBJECTIVE_BLOCK_GREEN, 1000},
                                           {OBJECTIVE_BLOCK_RED, 1000},
                                           {OBJECTIVE_BLOCK_YELLOW, 1000}};
    for (const platform::Size size : {platform::Size{1080, 1920},
                                      {1080, 1800},
                                      {1536, 2048},
                                      {1080, 1620},
                                      {1200, 1920},
                                      {1080, 2340},
                                      {540, 960}}) {
        for (std::size_t count = 1; count <= goals.size(); ++count) {
            LevelGame game{LevelGame::AtLevel(30), {.size = size}};
            // The two iterators copy the first count goals, so every screen shape is tried with
            // one to four of them.
            game.DraftLevel(Drawing(6, "bgryb"),
                            {.colors = "bgry", .objectives = {goals.begin(), goals.begin() + count}});
            game.StartLevel();
            const Rect panel = game.Find("Goals").WorldRect();
            const float scale = Camera::CanvasScale();
            // The panel's face is its rectangle without the rim. The rim is given in canvas units
            // and is scaled before it is taken off; y grows upwards, so bottom belongs to min and
            // top to max.
            const Rect face{panel.min + Vec2(Hud::PANEL_RIM.left, Hud::PANEL_RIM.bottom) * scale,
                            panel.max - Vec2(Hud::PANEL_RIM.right, Hud::PANEL_RIM.top) * scale};
            for (std::size_t index = 0; index < count; ++index) {
                const Node& slot = game.Find(fmt::format("Goals/{}", NameOf(goals[index].type)));
                for (const Node* part :
                     {slot.Children().front().get(), &game.Find(fmt::format("{}/Count", slot.Name()))}) {
                    const Rect box = part->WorldRect();
                    // The overlap has the size of the box only if the whole box lies on the face.
                    // A part sticking out by any amount makes it smaller.
                    EXPECT_EQ(face.Intersection(box).Size(), box.Size())
                        << size.width << "x" << size.height << ", goal " << index + 1 << " of " << count << ": "
                        << part->Name();
                }
            }
        }
    }
}

TEST(LevelRun, StarsLightJustAboveTheirThresholds)
{
    LevelGame game{LevelGame::AtLevel(5)};
    game.DraftLevel({"rrrrrrrrr", "^^^^^^^^^", "^"});
    game.StartLevel();
    // The thresholds below hold for a maximum of 10000 only, so the test stops here if the board
    // yields another.
    ASSERT_EQ(LevelManager::Instance->CurrentLevelData().maxScore, 10000);
    // A star needs more than its threshold: 2710 gives none and 2711 gives one. The order matters,
    // because the final pair drops the score to 0 and expects the three stars reached before it to
    // stay.
    for (const auto& [score, stars] :
         {std::pair{2710, 0}, {2711, 1}, {6600, 1}, {6601, 2}, {8720, 2}, {8721, 3}, {0, 3}}) {
        GameManager::Instance->SetScore(score);
        EXPECT_EQ(GameManager::Instance->GetAchievedStarsCount(), stars) << score;
    }
}

TEST(LevelRun, ProgressGoesOnlyToTheQuestThatTheLevelBeganWith)
{
    LevelGame game{LevelGame::AtLevel(41)};
    PlayerData& player = *PlayerData::Instance;
    player.SetDailyChallengeQuestId(QuestType::BLOCKS);
    game.StartLevel();
    game.MakeMove();
    game.UntilPlayable();
    const int progress = player.DailyChallengeQuestProgress();
    EXPECT_GE(progress, 12);

    // The quest changes in the middle of the level. The next move must not add to the progress,
    // neither for blocks nor for rockets.
    player.SetDailyChallengeQuestId(QuestType::ROCKETS);
    game.MakeMove();
    game.UntilPlayable();
    EXPECT_EQ(player.DailyChallengeQuestProgress(), progress);
}

TEST(LevelRun, AKillInMidLevelKeepsWhatTheQuestHasCountedAndCostsALife)
{
    LevelGame game{LevelGame::AtLevel(41).WithLives(5)};
    PlayerData::Instance->SetDailyChallengeQuestId(QuestType::BLOCKS);
    game.StartLevel();
    const int progress = PlayerData::Instance->DailyChallengeQuestProgress();
    game.MakeMove();
    // Stops at the first change, so the kill comes while the move may still be running and the
    // count has to be stored already.
    game.Until([&] { return PlayerData::Instance->DailyChallengeQuestProgress() > progress; });
    const int counted = PlayerData::Instance->DailyChallengeQuestProgress();
    game.KillAndRestart();
    game.UntilMenu();
    EXPECT_EQ(PlayerData::Instance->DailyChallengeQuestProgress(), counted);
    EXPECT_EQ(PlayerData::Instance->GetHealth(), 4);
}

TEST(LevelRun, LeavingByThePauseCostsALifeAndNoAttempt)
{
    LevelGame game{LevelGame::AtLevel(11).WithLives(5)};
    game.StartLevel();
    game.TapBar("Pause");
    game.UntilDialog<GamePauseDialog>();
    // This tap falls on the board behind the pause dialog and must not count as a move.
    game.TapTile(1, 1);
    game.PressKey(platform::Key::Escape);
    game.UntilNoDialog();
    EXPECT_EQ(GameManager::Instance->TotalMovesUsed(), 0);

    game.Advance(0.5);
    game.TapBar("Pause");
    game.Tap("GamePauseDialog/Exit");
    game.Tap("GameExitDialog/Exit");
    game.UntilMenu();
    // The restart shows that the lost life was saved, and that it is not taken a second time at
    // the next start.
    game.Restart();
    game.UntilMenu();
    EXPECT_EQ(PlayerData::Instance->GetHealth(), 4);
    EXPECT_EQ(PlayerData::Instance->GetCurrentLevelAttempts(), 0);
}

TEST(LevelRun, LeavingInMidFillLeavesTheNextBoardItsHints)
{
    LevelGame game{LevelGame::AtLevel(11)};
    game.StartLevel();
    game.TapTile(1, 1);
    game.Advance(0.1);
    // The test has a point only if the menu is loaded while the board is still filling.
    ASSERT_TRUE(GameBoard::Instance->IsBusy());
    ApplicationManager::Instance->LoadMenuScene();
    game.UntilMenu();

    // The reds above the blue pair fall onto the others and make a group of at least five.
    game.DraftLevel({"r", "r", "b", "b", "r", "r", "r"}, {.colors = "br", .objectives = {LevelGame::MANY_BLUES}});
    game.StartLevel();
    game.TapTile(1, 3);
    game.UntilPlayable();
    // Row 7 is the lowest. Its red belongs to the group of five or more, so a state other than
    // NORMAL shows that the new board marks its groups.
    EXPECT_NE(GameBoard::Instance->TileAt(1, 7).GetBlock()->GetState(), BlockState::NORMAL);
    EXPECT_THAT(BoardChecker::Problems(*GameBoard::Instance), testing::IsEmpty());
}

TEST(LevelRun, TheHeavenTrialPlaysItsStagesLevelWithTheTablesMoves)
{
    Game game{LevelGame::AtLevel(601)};
    PlayerKeys::HEAVENTRIAL_LEVELS_STRING.Set("9,25,30");
    PlayerKeys::IS_IN_HEAVEN_TRIAL.Set(true);
    PlayerData::Instance->SetHeavenTrialStageNumber(1);
    // Reads the list of levels set above, so the string has to be stored first.
    PlayerData::Instance->PreloadHeavenTrialLevels();
    game.DraftLevel({"rrgg"}, {.objectives = {LevelGame::MANY_BLUES}});
    game.StartLevel();
    EXPECT_EQ(game.Text("LevelName"), "Stage 1");
    // Stage 1 plays level 9, the first in the list, and 42 is the number of moves for that level.
    EXPECT_EQ(game.Text("Moves"), "42");

    game.WinLevel();
    // Winning moves on to the second level of the list, while the player's own level stays at 601.
    EXPECT_EQ(LevelManager::GetLevelNumberToPlay(), 25);
    EXPECT_EQ(LevelManager::GetCurrentLevelNumber(), 601);
}

TEST(LevelRun, UnlockingReportsMilestonesAndStopsAfterTheLastLevel)
{
    Game game{Save().AtLevel(49)};
    LevelManager::Instance->UnlockNewLevel();
    // Unlocking goes from 49 to 50, which is reported once to analytics and once more as a
    // milestone.
    EXPECT_EQ(Reported("analytics", "tq_level_unlocked").size(), 1);
    EXPECT_EQ(Reported("attribution", "level_achieved_50").size(), 1);

    LevelManager::SetCurrentLevelNumber(600);
    LevelManager::Instance->UnlockNewLevel();
    // The first call reaches 601 and this one must leave it there.
    LevelManager::Instance->UnlockNewLevel();
    EXPECT_EQ(LevelManager::GetCurrentLevelNumber(), 601);
}

} // namespace
