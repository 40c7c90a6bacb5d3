/*
 * Gathers in one answer what the game needs to know about running events, waiting rewards and the
 * player. ServerSnapshot is the packet; the statuses and rewards inside it are plain structs, so
 * they are written without a statusCode of their own. An optional part that is empty still
 * travels, as null.
 */
#pragma once

#include "online/packets/BackendUser.h"
#include "online/packets/GameEventType.h"
#include "online/packets/PendingRewardType.h"
#include "online/packets/TimeData.h"

#include <optional>
#include <vector>

namespace Backend::DataStructures {

struct GameEventStatus {
    // STAR_CLASH is also what an absent key leaves here, so the member that holds the status is
    // the surer sign of which event is meant.
    GameEventType eventType = GameEventType::STAR_CLASH;
    bool running = false;
    bool finished = false;
    std::optional<TimeData> endTime; ///< The time left, not a moment.

    static void Fields(auto& self, auto& field)
    {
        field("eventType", self.eventType);
        field("running", self.running);
        field("finished", self.finished);
        field("endTime", self.endTime);
    }
};

struct PendingReward {
    Text id;
    GameEventType eventType = GameEventType::STAR_CLASH;
    // Travels as its number. It may hold a number without a name, so a switch over it needs a
    // default branch.
    PendingRewardType rewardType = PendingRewardType::WAND_5;
    Text userID;

    static void Fields(auto& self, auto& field)
    {
        field("id", self.id);
        field("eventType", self.eventType);
        field("rewardType", self.rewardType);
        field("userID", self.userID);
    }
};

struct ServerSnapshot : DataPacket {
    std::optional<GameEventStatus> starClashStatus;
    std::optional<GameEventStatus> friendlyFunStatus;
    bool shouldDisplayStarClashFinished = false;
    bool shouldDisplayFriendlyFunFinished = false;
    int heavenTrialRankingPosition = 0;
    Text heavenTrialEndsText;
    int serverVersion = 0; ///< The newest version of the game, without its dots.
    std::optional<BackendUser> user;
    std::optional<GameEventStatus> teamChestStatus;
    bool shouldDisplayTeamChestFinished = false;
    int movesVersion = 0;
    // A null list reads as empty, which makes AreTherePendingRewards false.
    std::vector<PendingReward> pendingRewards;
    // Stands apart from pendingRewards: AreTherePendingRewards doesn't look at it, so help from
    // the team has to be asked for separately.
    bool hasHelpRewards = false;

    bool AreTherePendingRewards() const { return !pendingRewards.empty(); }

    static void Fields(auto& self, auto& field)
    {
        field("starClashStatus", self.starClashStatus);
        field("friendlyFunStatus", self.friendlyFunStatus);
        field("shouldDisplayStarClashFinished", self.shouldDisplayStarClashFinished);
        field("shouldDisplayFriendlyFunFinished", self.shouldDisplayFriendlyFunFinished);
        field("heavenTrialRankingPosition", self.heavenTrialRankingPosition);
        field("heavenTrialEndsText", self.heavenTrialEndsText);
        field("serverVersion", self.serverVersion);
        field("user", self.user);
        field("teamChestStatus", self.teamChestStatus);
        field("shouldDisplayTeamChestFinished", self.shouldDisplayTeamChestFinished);
        field("movesVersion", self.movesVersion);
        field("pendingRewards", self.pendingRewards);
        field("hasHelpRewards", self.hasHelpRewards);
    }
};

} // namespace Backend::DataStructures
