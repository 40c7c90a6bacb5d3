/*
 * Carries the standings of the star clash, friendly fun and heaven trial groups, the joining of a
 * trial and the claim of a reward. The group replies hold their members as full user records, and
 * a null list reads as an empty one. Two of them add the player's own place, while friendly fun
 * has a shared goal instead.
 */
#pragma once

#include "online/packets/BackendUser.h"

#include <vector>

namespace Backend::DataStructures {

struct StarClashGroupUsers : DataPacket {
    std::vector<BackendUser> users;
    // A reply without the key gives 0 as well.
    int rankingPosition = 0; ///< 0 when the player is in no group.

    static void Fields(auto& self, auto& field)
    {
        field("users", self.users);
        field("rankingPosition", self.rankingPosition);
    }
};

struct FriendlyFunGroupUsers : DataPacket {
    std::vector<BackendUser> users;
    int scoreRequired = 0;
    int scoreAchieved = 0;

    static void Fields(auto& self, auto& field)
    {
        field("users", self.users);
        field("scoreRequired", self.scoreRequired);
        field("scoreAchieved", self.scoreAchieved);
    }
};

struct HeavenTrialGroupUsers : DataPacket {
    std::vector<BackendUser> users;
    int rankingPosition = 0;

    static void Fields(auto& self, auto& field)
    {
        field("users", self.users);
        field("rankingPosition", self.rankingPosition);
    }
};

struct JoinHeavenTrialRequest : DataPacket {
    int levelNumber = 0;

    static void Fields(auto& self, auto& field) { field("levelNumber", self.levelNumber); }
};

struct JoinHeavenTrialResponse : DataPacket {
    // The codec hands this over as one piece of text; splitting it is left to the user of the
    // packet.
    Text levelsString; ///< The level number of each stage, separated by commas.
    int runningDays = 0;
    Text endsIn; ///< Display text.

    static void Fields(auto& self, auto& field)
    {
        field("levelsString", self.levelsString);
        field("runningDays", self.runningDays);
        field("endsIn", self.endsIn);
    }
};

struct ClaimRewardRequest : DataPacket {
    Text rewardID;

    static void Fields(auto& self, auto& field) { field("rewardID", self.rewardID); }
};

} // namespace Backend::DataStructures
