/*
 * Checks that a level's moves come from a table, which can be downloaded, and grow with the
 * player's failed attempts.
 */
#include "level/data/LevelData.h"
#include "online/packets/LevelPackets.h"
#include "player/PlayerData.h"
#include "support/Game.h"

#include <gtest/gtest.h>

TEST(MovesOfALevel, GrowForAPlayerWhoIsStuck)
{
    Game game{Save().AtLevel(9)};
    for (const auto& [attempts, moves] :
         {std::pair{0, 42}, {20, 42}, {21, 45}, {34, 45}, {35, 47}, {44, 47}, {45, 49}}) {
        PlayerData::Instance->SetCurrentLevelAttempts(attempts);
        EXPECT_EQ(LevelData::GetMovesForLevel(9), moves) << attempts;
    }
    // Attempts are still 45 here, yet a level without an entry gets the plain 32.
    EXPECT_EQ(LevelData::GetMovesForLevel(601), 32);
}

TEST(MovesOfALevel, FollowADownloadedTable)
{
    Game game{Save().AtLevel(9)};
    Backend::DataStructures::MovesInfo table;
    table.moves = {{"9", 12}};
    LevelData::SetMovesInfo(table);
    // The new table holds level 9 alone.
    EXPECT_EQ(LevelData::GetMovesForLevel(9), 12);
    EXPECT_EQ(LevelData::GetMovesForLevel(10), 32);
}
