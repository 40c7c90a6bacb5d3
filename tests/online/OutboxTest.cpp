#include "core/files/FileUtils.h"
#include "online/packets/LevelPackets.h"
#include "support/Online.h"

#include <gtest/gtest.h>

TEST(Outbox, KeepsWinsUntilTheServerIsBack)
{
    TestServer server;
    OnlineGame game{server, Save().AtLevel(2).WithTutorialsSeen()};
    const auto win = [&game] {
        game.DismissDialogs();
        game.DraftLevel({"bbgg", "rry#"});
        game.StartLevel();
        game.WinLevelAndLeave();
    };
    server.Stop();
    win();
    win();
    EXPECT_EQ(FileUtils::GetLevelCompletionList().list.size(), 2U);

    server.Start();
    win();
    EXPECT_TRUE(FileUtils::GetLevelCompletionList().list.empty());
    TestPlayer account = OwnAccount(server);
    for (const char* level : {"2", "3", "4"}) {
        EXPECT_GT(account.Get(Backend::ServerInfo::API_GET_LEVEL_HIGHSCORES, level).list.at(0).score, 0) << level;
    }
}
