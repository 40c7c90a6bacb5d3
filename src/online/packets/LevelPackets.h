/*
 * Carries the move table, finished levels and level rankings between game and server. Each struct
 * lists its keys once in Fields, which takes both the object and the visitor as parameters, so the
 * same list can serve a const packet being written and a mutable one being read. A member that is
 * left out of Fields doesn't travel, and nothing reports it.
 */
#pragma once

#include "online/packets/DataPacket.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Backend::DataStructures {

struct MovesInfo : DataPacket {
    // The keys sort as text, so "10" comes before "2" when the map is walked.
    std::map<std::string, int> moves; ///< By the level number in decimal.
    int version = 0;

    static void Fields(auto& self, auto& field)
    {
        field("moves", self.moves);
        field("version", self.version);
    }
};

struct LevelCompletedData : DataPacket {
    int levelNumber = 0;
    int stars = 0;
    int score = 0;
    int attempts = 0;
    int averageMoves = 0;

    static void Fields(auto& self, auto& field)
    {
        field("levelNumber", self.levelNumber);
        field("stars", self.stars);
        field("score", self.score);
        field("attempts", self.attempts);
        field("averageMoves", self.averageMoves);
    }
};

struct LevelCompletedDataList : DataPacket {
    // Several levels fit in one request. Each entry is a packet itself and is written with its own
    // statusCode.
    std::vector<LevelCompletedData> list;
    Text clientVersion;

    static void Fields(auto& self, auto& field)
    {
        field("list", self.list);
        field("clientVersion", self.clientVersion);
    }
};

struct LevelScoreData : DataPacket {
    Text userID;
    std::int64_t score = 0; ///< The player's best on this level.
    Text nickname;
    int levelNumber = 0; ///< The level that the player has reached.
    bool hasPicture = false;
    bool mine = false;
    int rank = 0;
    bool wasInheavenTrialAtLeastOnce = false;
    int heavenTrialStars = 0;

    static void Fields(auto& self, auto& field)
    {
        field("userID", self.userID);
        field("score", self.score);
        field("nickname", self.nickname);
        field("levelNumber", self.levelNumber);
        field("hasPicture", self.hasPicture);
        field("mine", self.mine);
        field("rank", self.rank);
        // The key's spelling is part of the format. Changed on one side only, it would be skipped
        // as unknown and the flag would stay false.
        field("wasInheavenTrialAtLeastOnce", self.wasInheavenTrialAtLeastOnce);
        field("heavenTrialStars", self.heavenTrialStars);
    }
};

struct LevelScoreDataList : DataPacket {
    std::vector<LevelScoreData> list;

    static void Fields(auto& self, auto& field) { field("list", self.list); }
};

} // namespace Backend::DataStructures
