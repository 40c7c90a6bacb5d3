#pragma once

#include "online/packets/BackendUser.h"

#include <optional>
#include <string>
#include <vector>

namespace Backend::DataStructures {

/// The body of a social login, or (with only `backendUser` and `fbName`) a row of the friends list.
struct FacebookCredentials : DataPacket {
    Text fbUserID;
    Text fbAccessToken;
    std::vector<std::string> permissions;
    std::optional<BackendUser> backendUser;
    Text fbName;
    int clientLevel = 0;
    bool isInHeavenTrial = false;
    int heavenTrialStageNumber = 0;

    static void Fields(auto& self, auto& field)
    {
        field("fbUserID", self.fbUserID);
        field("fbAccessToken", self.fbAccessToken);
        field("permissions", self.permissions);
        field("backendUser", self.backendUser);
        field("fbName", self.fbName);
        field("clientLevel", self.clientLevel);
        field("isInHeavenTrial", self.isInHeavenTrial);
        field("heavenTrialStageNumber", self.heavenTrialStageNumber);
    }
};

struct FacebookCredentialsResponse : DataPacket {
    std::optional<FacebookCredentials> facebookCredentials;
    bool firstLogin = false;
    bool syncAvailable = false;
    Text syncUUID;

    static void Fields(auto& self, auto& field)
    {
        field("facebookCredentials", self.facebookCredentials);
        field("firstLogin", self.firstLogin);
        field("syncAvailable", self.syncAvailable);
        field("syncUUID", self.syncUUID);
    }
};

struct FacebookCredentialsList : DataPacket {
    std::vector<FacebookCredentials> profiles;

    static void Fields(auto& self, auto& field) { field("profiles", self.profiles); }
};

/// Asks the stand-in identity provider for a test account. One name is one account, whatever its case.
struct StandInLoginRequest : DataPacket {
    Text name; ///< Follows the rules of a nickname.

    static void Fields(auto& self, auto& field) { field("name", self.name); }
};

/// What a real provider's login would yield. The status is FACEBOOK_CREDENTIALS_NOT_SET while the stand-in is off.
struct StandInLoginResponse : DataPacket {
    Text userID;
    Text accessToken;
    Text name;
    std::vector<std::string> permissions;

    static void Fields(auto& self, auto& field)
    {
        field("userID", self.userID);
        field("accessToken", self.accessToken);
        field("name", self.name);
        field("permissions", self.permissions);
    }
};

} // namespace Backend::DataStructures
