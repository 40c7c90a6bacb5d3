#pragma once

#include "online/packets/LevelPackets.h"
#include "online/packets/MovesTable.h"
#include "online/packets/SupportPackets.h"
#include "server/Competition.h"
#include "server/config/Schedule.h"
#include "server/storage/Connection.h"

#include <filesystem>

namespace server {

Backend::DataStructures::MorvexFaq BuiltInFaq();

/// Everything that an operator can set, with defaults that work. docs/backend.md describes each key.
struct Config {
    using Hours = std::chrono::hours;

    struct Network {
        std::string address = "127.0.0.1";
        int port = 8443;                   ///< 0 picks a free one.
        std::filesystem::path certificate; ///< Empty for one that the server makes.
        std::filesystem::path privateKey;
        std::string hostName = "localhost"; ///< Goes into a certificate that the server makes.
        int threads = 2;
        int maxConnections = 10'000;
        int maxBodyBytes = 256 * 1024;
        Duration idleTimeout{30};
    };

    using Storage = StorageSettings;

    struct Contest {
        Schedule schedule;
        int groupSize = 0; ///< Not for the team chest, whose group is the team.
        int target = 0;    ///< Points in the friendly fun, stars in the team chest, stages in the trial.
    };

    struct Limits {
        Duration syncKeyLife{300};
        Duration resultsShownFor = Hours{6};
        Duration helpRequestLife = Hours{8};
        Duration helpCoolDown = Hours{4};
        int chatMessagesPerMinute = 10;
        int chatHistory = 100;
    };

    static constexpr Time A_MONDAY = std::chrono::sys_days{std::chrono::year{2024} / 1 / 1};
    static constexpr Hours DAY{24};

    /// Reads the settings file, or "server.toml" in the home if there is one. Relative paths count from the home.
    /// Throws, naming the file, the key and the reason, at a bad value or an unknown key.
    static Config Load(const std::filesystem::path& home, const std::filesystem::path& file = {});

    const Contest& Of(Competition competition) const;
    /// With the SQLite file's path from the home.
    StorageSettings StorageInHome() const;

    std::filesystem::path home;
    Network network;
    Storage storage;
    Limits limits;
    Contest starClash{.schedule = {A_MONDAY, Hours{84}, 3 * DAY}, .groupSize = 50};
    Contest friendlyFun{.schedule = {A_MONDAY + 2 * DAY, 7 * DAY, 5 * DAY}, .groupSize = 5, .target = 3000};
    Contest teamChest{.schedule = {A_MONDAY + 4 * DAY, 7 * DAY, 4 * DAY}, .target = 150};
    Contest heavenTrial{.schedule = {A_MONDAY, 14 * DAY, 14 * DAY}, .groupSize = 50, .target = 50};
    bool standInIdentity = false;
    int newestGameVersion = 0;
    Backend::DataStructures::MorvexFaq faq = BuiltInFaq();
    Backend::DataStructures::MovesInfo moves = Backend::BuiltInMovesInfo();
};

} // namespace server
