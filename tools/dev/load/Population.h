#pragma once

#include "online/packets/AccountPackets.h"
#include "server/config/Config.h"

#include <random>

struct SeededPlayer {
    std::string token;
    std::string userId;
    int level = 0;
    bool inTeam = false;
};

using Population = std::vector<SeededPlayer>;

/// Players left from another run would change what is measured.
void RequireNoPlayers(const server::StorageSettings& storage);

/// Fills a new database, through the server's own rules, with players who have synced, won levels, entered the
/// competitions and formed teams. As in a real game, most are at the early levels.
Population SeedPlayers(const server::Config& config, server::Time now, int count);

Backend::DataStructures::PlayerSyncValues SomeSyncValues(int level, std::mt19937& random);
Backend::DataStructures::LevelCompletedDataList SomeWin(int level, std::mt19937& random);
