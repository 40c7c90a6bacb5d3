/*
 * Defines the packets for login, registration, full sync and changes of nickname or country. Each
 * packet lists its members in `Fields` under their JSON keys, and the codec walks that list, so a
 * member left out of it is neither sent nor read. The keys are the contract with the server: a
 * member can be renamed freely, its key cannot. On reading, a missing key leaves the member at its
 * default.
 */
#pragma once

#include "online/packets/BackendUser.h"
#include "online/packets/CompetitionPackets.h"
#include "online/packets/TeamPackets.h"

#include <optional>

namespace Backend::DataStructures {

// A fresh packet already carries its greeting, so it can be sent without setting anything.
struct Login : DataPacket {
    Text hello = "hello";

    static void Fields(auto& self, auto& field) { field("hello", self.hello); }
};

struct LoginResponse : DataPacket {
    // A missing or null user still reads as a valid reply, so test it before use.
    std::optional<BackendUser> user;
    std::optional<Team> team; ///< Null when the player is in no team.

    static void Fields(auto& self, auto& field)
    {
        field("user", self.user);
        field("team", self.team);
    }
};

/// The answer to a registration.
struct AccessToken : DataPacket {
    Text token;
    std::optional<BackendUser> user;
    // Also false when the reply leaves the key out.
    bool deviceIDExists = false;
    Text syncUUID; ///< With FULL_SYNC_DEVICE: the key of the sync to run.

    static void Fields(auto& self, auto& field)
    {
        field("token", self.token);
        field("user", self.user);
        field("deviceIDExists", self.deviceIDExists);
        field("syncUUID", self.syncUUID);
    }
};

// A key missing from the reply leaves its number at 0, which cannot be told from a real 0. A null
// or a fraction under a number's key makes the read of the whole packet fail.
struct PlayerSyncValues : DataPacket {
    int playerLevel = 0;
    int playerLives = 0;
    int playerCoins = 0;
    int playerBooster1 = 0;   ///< Rockets.
    int playerBooster2 = 0;   ///< Barrels.
    int playerBooster3 = 0;   ///< Stars.
    int playerUserPower1 = 0; ///< Wands.
    int playerUserPower2 = 0; ///< Boomerangs.
    int playerUserPower3 = 0; ///< Bowling balls.
    int playerUserPower4 = 0; ///< Shuffles.
    int starChestStars = 0;
    bool isInHeavenTrial = false;
    int heavenTrialStageNumber = 0;

    static void Fields(auto& self, auto& field)
    {
        field("playerLevel", self.playerLevel);
        field("playerLives", self.playerLives);
        field("playerCoins", self.playerCoins);
        field("playerBooster1", self.playerBooster1);
        field("playerBooster2", self.playerBooster2);
        field("playerBooster3", self.playerBooster3);
        field("playerUserPower1", self.playerUserPower1);
        field("playerUserPower2", self.playerUserPower2);
        field("playerUserPower3", self.playerUserPower3);
        field("playerUserPower4", self.playerUserPower4);
        field("starChestStars", self.starChestStars);
        field("isInHeavenTrial", self.isInHeavenTrial);
        field("heavenTrialStageNumber", self.heavenTrialStageNumber);
    }
};

// One packet serves both kinds of sync; the id that belongs to the kind is the one to fill.
struct FullSyncRequest : DataPacket {
    Text syncUUID;
    Text deviceID; ///< For a device sync.
    Text fbUserID; ///< For a social sync.

    static void Fields(auto& self, auto& field)
    {
        field("syncUUID", self.syncUUID);
        field("deviceID", self.deviceID);
        field("fbUserID", self.fbUserID);
    }
};

// Each part may be absent on its own, and the read still succeeds. A part that is present but
// malformed fails the whole response, since nested packets are read by the same rules.
struct FullSyncResponse : DataPacket {
    std::optional<BackendUser> user;
    std::optional<PlayerSyncValues> playerSyncValues;
    std::optional<Team> team;
    std::optional<AccessToken> accessToken;                         ///< Only in a device sync.
    std::optional<JoinHeavenTrialResponse> joinHeavenTrialResponse; ///< Present when the account is in a trial.

    static void Fields(auto& self, auto& field)
    {
        field("user", self.user);
        field("playerSyncValues", self.playerSyncValues);
        field("team", self.team);
        field("accessToken", self.accessToken);
        field("joinHeavenTrialResponse", self.joinHeavenTrialResponse);
    }
};

struct ChangeNicknameRequest : DataPacket {
    Text nickname;

    static void Fields(auto& self, auto& field) { field("nickname", self.nickname); }
};

struct ChangeNicknameResponse : DataPacket {
    // Separate from the status code of the base. It starts as false, so a reply without the key
    // does not pass for an accepted change.
    bool ok = false;
    Text errorMessage;
    Text nickname;

    static void Fields(auto& self, auto& field)
    {
        field("ok", self.ok);
        field("errorMessage", self.errorMessage);
        field("nickname", self.nickname);
    }
};

struct ChangeCountryRequest : DataPacket {
    // The name of the country as in the country table, not its flag code.
    Text country;

    static void Fields(auto& self, auto& field) { field("country", self.country); }
};

struct ChangeCountryResponse : DataPacket {
    bool ok = false;
    Text errorMessage;
    Text country;

    static void Fields(auto& self, auto& field)
    {
        field("ok", self.ok);
        field("errorMessage", self.errorMessage);
        field("country", self.country);
    }
};

} // namespace Backend::DataStructures
