/*
 * Checks that won levels wait on the device until the server has taken them, through an outage, a
 * win during sending and a killed game. WaitingLevels reads the stored list itself, and the
 * arrival is confirmed by highscores or by the requests sent.
 */
#include "core/files/FileUtils.h"
#include "online/ScriptedBackend.h"
#include "online/packets/LevelPackets.h"
#include "player/PlayerData.h"
#include "support/Online.h"

#include <gtest/gtest.h>

namespace {

void WinALevel(Game& game)
{
    game.DismissDialogs();
    game.DraftLevel({"bbgg", "rry#"});
    game.StartLevel();
    game.WinLevelAndLeave();
}

std::vector<int> WaitingLevels()
{
    std::vector<int> levels;
    for (const auto& record : FileUtils::GetLevelCompletionList().list) {
        levels.push_back(record.levelNumber);
    }
    return levels;
}

} // namespace

TEST(Outbox, KeepsWinsUntilTheServerIsBack)
{
    TestServer server;
    OnlineGame game{server, Save().AtLevel(2).WithTutorialsSeen()};
    server.Stop();
    WinALevel(game);
    WinALevel(game);
    // The order counts too: wins wait in the order they were played.
    EXPECT_EQ(WaitingLevels(), (std::vector{2, 3}));

    server.Start();
    // A new win takes the waiting ones along, so levels 2, 3 and 4 all arrive.
    WinALevel(game);
    EXPECT_TRUE(WaitingLevels().empty());
    TestPlayer account = OwnAccount(server);
    for (const char* level : {"2", "3", "4"}) {
        EXPECT_GT(account.Get(Backend::ServerInfo::API_GET_LEVEL_HIGHSCORES, level).list.at(0).score, 0) << level;
    }
}

TEST(Outbox, KeepsAWinThatCameWhileTheOthersWereOnTheirWay)
{
    ScriptedGame game{Save().AtLevel(2).WithTutorialsSeen()};
    game.Http().Hold(true);
    WinALevel(game);
    WinALevel(game);
    // While the first win is unanswered, the second one is stored but not sent.
    EXPECT_EQ(game.Sent("/levelCompleted"), 1U);

    game.Http().Hold(false);
    game.Frames(2);
    // The answer removes only level 2, which was sent. Clearing the whole list would lose level 3.
    EXPECT_EQ(WaitingLevels(), std::vector{3});
}

TEST(Outbox, KeepsAWinWhoseGameEndedBeforeItWasContinued)
{
    TestServer server;
    OnlineGame game{server, Save().AtLevel(2).WithTutorialsSeen()};
    server.Stop();
    game.DismissDialogs();
    game.DraftLevel({"bbgg", "rry#"});
    game.StartLevel();
    game.WinLevel();
    // The win has to be stored as soon as the level is won, since the game dies before the player
    // goes on.
    game.KillAndRestart();
    game.UntilMenu();
    EXPECT_EQ(WaitingLevels(), std::vector{2});
    // The next level is a first try again.
    EXPECT_EQ(PlayerData::Instance->GetCurrentLevelAttempts(), 0);
    EXPECT_EQ(PlayerData::Instance->GetCurrentLevelUsedMoves(), 0);

    server.Start();
    WinALevel(game);
    EXPECT_TRUE(WaitingLevels().empty());
}
