#include "board/GameBoard.h"
#include "core/files/FileUtils.h"
#include "level/GameManager.h"
#include "level/LevelManager.h"
#include "level/objectives/ObjectiveManager.h"
#include "level/results/LevelCompletedDialog.h"
#include "level/tutorials/ClickCubesTutorialDialog.h"
#include "level/tutorials/LevelTutorialDialog.h"
#include "level/tutorials/ObjectivesTutorialDialog.h"
#include "online/packets/LevelPackets.h"
#include "support/Game.h"

#include <gmock/gmock.h>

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

    game.Tap("Cubes");
    game.UntilPlayable();
    EXPECT_EQ(ObjectiveManager::Instance->Objectives()[0].count, 8);
    EXPECT_EQ(game.Text("Moves"), "26");

    const auto won = [] { return ObjectiveManager::Instance->ObjectivesPendingCompletion(); };
    while (!won()) {
        game.MakeMove();
        game.Until([&] { return won() || !GameBoard::Instance->IsBusy(); });
    }
    game.UntilDialog<LevelCompletedDialog>(60);
    game.Tap("Continue");
    game.UntilMenu();
    EXPECT_EQ(LevelManager::GetCurrentLevelNumber(), 2);
    EXPECT_EQ(FileUtils::GetLevelCompletionList().list.size(), 1);
}
