#pragma once

#include "online/packets/DataPacket.h"

#include <optional>
#include <string>
#include <vector>

namespace Backend::DataStructures {

/// A player as the server knows it. The device facts travel only in the registration, never in a reply.
struct BackendUser : DataPacket {
    Text userID;
    Text nickname;
    int currentLevel = 0;
    Text country;
    int position = 0; ///< The place in the list that carries this record, from 1.
    Text deviceID;
    Text deviceModel;
    Text deviceLanguage;
    int starClashStars = 0;
    int friendlyFunScore = 0;
    int heavenTrialStars = 0; ///< In the current season.
    int heavenTrialStarsTotal = 0;
    bool IsMine = false; ///< Set by the client on the lists that it receives.
    bool hasProfilePicture = false;
    Text clientVersion;
    int starsTotal = 0;
    Text installationDate;
    std::vector<std::string> additionalData;
    Text teamID; ///< Empty when in no team.
    bool requestingHelp = false;
    int receivedHelps = 0;       ///< Lives received for the open request.
    Text helpRequestAvailableIn; ///< Shown to the player with REQUEST_TOO_EARLY.
    bool canBeKicked = false;
    int teamChestStars = 0;
    int sentHelps = 0;
    int totalScore = 0;
    Text previousTeamID;
    Text heavenTrialGroupID; ///< Empty when in no trial.

    static void Fields(auto& self, auto& field)
    {
        field("userID", self.userID);
        field("nickname", self.nickname);
        field("currentLevel", self.currentLevel);
        field("country", self.country);
        field("position", self.position);
        field("deviceID", self.deviceID);
        field("deviceModel", self.deviceModel);
        field("deviceLanguage", self.deviceLanguage);
        field("starClashStars", self.starClashStars);
        field("friendlyFunScore", self.friendlyFunScore);
        field("heavenTrialStars", self.heavenTrialStars);
        field("heavenTrialStarsTotal", self.heavenTrialStarsTotal);
        field("IsMine", self.IsMine);
        field("hasProfilePicture", self.hasProfilePicture);
        field("clientVersion", self.clientVersion);
        field("starsTotal", self.starsTotal);
        field("installationDate", self.installationDate);
        field("additionalData", self.additionalData);
        field("teamID", self.teamID);
        field("requestingHelp", self.requestingHelp);
        field("receivedHelps", self.receivedHelps);
        field("helpRequestAvailableIn", self.helpRequestAvailableIn);
        field("canBeKicked", self.canBeKicked);
        field("teamChestStars", self.teamChestStars);
        field("sentHelps", self.sentHelps);
        field("totalScore", self.totalScore);
        field("previousTeamID", self.previousTeamID);
        field("heavenTrialGroupID", self.heavenTrialGroupID);
    }
};

struct BackendUserList : DataPacket {
    std::vector<BackendUser> users;

    static void Fields(auto& self, auto& field) { field("users", self.users); }
};

struct PlayerInfoResponse : DataPacket {
    std::optional<BackendUser> user;
    int totalStars = 0;
    Text lastSeen; ///< Display text.
    int countryRank = 0;
    int worldRank = 0;
    int heavenTrialStarsTotal = 0;

    static void Fields(auto& self, auto& field)
    {
        field("user", self.user);
        field("totalStars", self.totalStars);
        field("lastSeen", self.lastSeen);
        field("countryRank", self.countryRank);
        field("worldRank", self.worldRank);
        field("heavenTrialStarsTotal", self.heavenTrialStarsTotal);
    }
};

} // namespace Backend::DataStructures
