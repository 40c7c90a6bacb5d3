/*
 * Brings the client online and keeps it there. While offline, Update periodically starts a login
 * if a token is stored, or a registration if not; a login whose token is refused falls back to
 * registration. Both paths end in SetServerOnline followed by a push of the player's values,
 * unless the server answers a registration with a full sync. The timers and flags live in one
 * per-run Connection, and ConnectNow has to arm the first check.
 */
#include "core/app/ApplicationManager.h"
#include "core/dialogs/DialogManager.h"
#include "core/dialogs/MessageDialog.h"
#include "core/util/Log.h"
#include "level/LevelManager.h"
#include "online/analytics/MorvexFirebase.h"
#include "online/backend/Connection.h"
#include "online/backend/Transport.h"
#include "platform/Host.h"
#include "player/PlayerData.h"
#include "services/Providers.h"

namespace Backend::API {

namespace {

constexpr double RECONNECT_INTERVAL = 10;
constexpr double AUTOMATIC_SERVER_SNAPSHOT_INTERVAL = 60;
constexpr double CONNECT_NOW_DELAY = 1;

struct Connection {
    bool isConnectedToServer = false;
    bool registerInProgress = false;
    bool hasTriedToConnect = false;
    /// Never, until a scene has been set up: nothing may be sent before the terms of use are accepted.
    double nextServerAvailabilityCheck = std::numeric_limits<double>::infinity();
    double nextAutomaticServerSnapshot = 0;
};

PerRun<Connection> connection;

/// Whether the moment has passed; if so, it moves on.
bool TakeTurn(double& due, double interval)
{
    // An infinite `due` never passes, which is how the connection check stays off until
    // ConnectNow.
    if (Time::Now() <= due) {
        return false;
    }
    // Counts from now, not from the missed moment, so a long gap costs one turn and causes no
    // burst: due at 60 with interval 60, checked at 200, moves to 260.
    due = Time::Now() + interval;
    return true;
}

void IntroduceUserToPushService()
{
    PlayerData& player = *PlayerData::Instance;
    // The stored flag limits this to one successful pass per install. With no cached ID yet, the
    // flag stays unset and the next login tries again.
    if (!player.OneSignalUserIDSet() && !player.GetCachedUserID().empty()) {
        services::Current().push->SetExternalUserId(player.GetCachedUserID());
        player.SetOneSignalUserIDSet(true);
    }
}

void SetServerOnline()
{
    // Set before the event, so that handlers, and RequestServerState below, already find the
    // client connected.
    connection->isConnectedToServer = true;
    OnBackendLogin.Raise();
    if (ApplicationManager::IsMenuScene()) {
        RequestServerState();
    }
    IntroduceUserToPushService();
}

// A reply may succeed and still lack these; without a token and a user ID there is nothing to log
// in with later, so OnRegister treats it as a failure.
bool HasAccount(const Wire::AccessToken& reply)
{
    return !reply.token.IsNullOrEmpty() && reply.user && !reply.user->userID.IsNullOrEmpty();
}

void OnRegister(const Wire::AccessToken& reply)
{
    // Cleared whatever the reply says, or no later attempt could register.
    connection->registerInProgress = false;
    if (reply.Succeeded() && HasAccount(reply)) {
        // The token comes last, because storing it saves both.
        SaveUserToCache(*reply.user);
        PlayerData::Instance->SetAccessToken(reply.token.Str());
        SetServerOnline();
        // Follows SetServerOnline because a push is dropped while offline.
        SendPlayerSyncValues();
        MorvexFirebase::SetUserID(reply.user->userID.Str());
    } else if (reply.statusCode == StatusCode::FULL_SYNC_DEVICE && !reply.syncUUID.IsNullOrEmpty()) {
        // The server answers with a sync to carry out in place of a new account, so the client is
        // not marked online here.
        Sync({.syncUUID = reply.syncUUID, .deviceID = ApplicationManager::DEVICE_UUID}, false);
    } else {
        Logs::Debug("Registration failed: {}", reply.statusCode.value_or(StatusCode::INVALID_DATA).displayName);
    }
}

void Register()
{
    // Tests and sets the flag in one step. The reply and the error callback both clear it, and
    // exactly one of them runs.
    if (std::exchange(connection->registerInProgress, true)) {
        Logs::Debug("Registration in progress. Skipping");
        return;
    }
    const Wire::BackendUser user{.currentLevel = LevelManager::GetCurrentLevelNumber(),
                                 .deviceID = ApplicationManager::DEVICE_UUID,
                                 .deviceModel = ApplicationManager::DEVICE_MODEL,
                                 .deviceLanguage = ApplicationManager::DEVICE_LANGUAGE,
                                 .clientVersion = platform::Current().device->version,
                                 .installationDate = PlayerData::Instance->InstallationDate()};
    Post(ServerInfo::API_REGISTRATION, user, OnRegister, [](StatusCode) { connection->registerInProgress = false; });
}

bool RefusesToken(const Wire::DataPacket& reply)
{
    // A reply without a status code equals none of the four, so OnLogin can dereference the code
    // once this returns true.
    return reply.statusCode == StatusCode::USER_NOT_FOUND || reply.statusCode == StatusCode::TOKEN_MISSING ||
           reply.statusCode == StatusCode::INVALID_TOKEN || reply.statusCode == StatusCode::UNAUTHORIZED;
}

void OnLoggedIn(const std::optional<Wire::Team>& team)
{
    // Worked out before AdoptTeam, which clears the in-team flag that it reads. A player without a
    // team on either side needs no update at all.
    const bool kicked = !team && PlayerData::Instance->IsInTeam();
    if (team || kicked) {
        AdoptTeam(team);
    }
    if (kicked && ApplicationManager::IsMenuScene()) {
        DialogManager::Show<MessageDialog>("Oh no!", "You have been kicked out of your team. Sorry!");
    }
    SetServerOnline();
    SendPlayerSyncValues();
}

void OnLogin(const Wire::LoginResponse& reply)
{
    // A failure that does not concern the token changes nothing: the token is kept, and Update
    // tries again after the reconnect interval.
    if (reply.Succeeded()) {
        OnLoggedIn(reply.team);
    } else if (RefusesToken(reply)) {
        SetServerOffline();
        Register();
        Logs::Debug("ServerLogin returned a logic error. Registering user again. Status code: {}",
                    reply.statusCode->displayName);
    }
}

void ConnectWithServer()
{
    // Set even when there is no Internet connection, so MayBeRestored stops waiting after the
    // first attempt.
    connection->hasTriedToConnect = true;
    if (!ApplicationManager::HasInternetConnection()) {
        Logs::Debug("No Internet connection, skipping ConnectWithServer");
    } else if (PlayerData::Instance->HasAccessToken()) {
        Post(ServerInfo::API_LOGIN, {}, OnLogin);
    } else {
        Register();
    }
}

} // namespace

void Initialize()
{
    // Without this the due time would be 0 and a snapshot would be due at once.
    connection->nextAutomaticServerSnapshot = Time::Now() + AUTOMATIC_SERVER_SNAPSHOT_INTERVAL;
}

void Update()
{
    // TakeTurn stands last because it moves the timer; while online or syncing the turn is not
    // used up.
    if (!IsConnectedToServer() && !IsSyncing() &&
        TakeTurn(connection->nextServerAvailabilityCheck, RECONNECT_INTERVAL)) {
        ConnectWithServer();
    }
    // Here the turn is taken before the scene is checked. If it falls due during a level, it is
    // spent without a request, and the next chance comes 60 seconds later.
    if (IsConnectedToServer() &&
        TakeTurn(connection->nextAutomaticServerSnapshot, AUTOMATIC_SERVER_SNAPSHOT_INTERVAL) &&
        ApplicationManager::IsMenuScene()) {
        RequestServerSnapshot();
    }
}

void ConnectNow()
{
    connection->nextServerAvailabilityCheck = Time::Now() + CONNECT_NOW_DELAY;
}

bool IsConnectedToServer()
{
    return connection->isConnectedToServer;
}

bool HasInternetConnectionAndServerOnline()
{
    return IsConnectedToServer() && ApplicationManager::HasInternetConnection();
}

bool MayBeRestored()
{
    // A stored token rules out a restore by registration, so the wait matters only without one.
    const bool awaitsAnswer = !connection->hasTriedToConnect || connection->registerInProgress;
    return IsSyncing() || (awaitsAnswer && !PlayerData::Instance->HasAccessToken());
}

void SetServerOffline()
{
    connection->isConnectedToServer = false;
}

void RequestServerState()
{
    if (IsConnectedToServer()) {
        RequestServerSnapshot();
    }
}

void SaveUserToCache(const Wire::BackendUser& user)
{
    PlayerData& player = *PlayerData::Instance;
    player.SetCachedUserID(user.userID.Str());
    player.SetCachedCountry(user.country.Str());
    player.SetCachedNickname(user.nickname.Str());
}

void SaveTeamToCache(const Wire::Team& team)
{
    PlayerData& player = *PlayerData::Instance;
    player.SetCachedTeamName(team.teamName.Str());
    player.SetCachedTeamID(team.teamID.Str());
    player.SetCachedTeamMemberCount(team.memberCount);
    player.SetCachedTeamFlagID(team.iconID);
    player.SetCachedIsTeamLeader(team.userIsTeamLeader);
}

void AdoptTeam(const std::optional<Wire::Team>& team)
{
    PlayerData& player = *PlayerData::Instance;
    if (team) {
        SaveTeamToCache(*team);
    } else {
        // Only the ID is cleared; the cached name, member count and flag keep their old values.
        player.SetCachedTeamID("");
    }
    // Writes the flag only when it changes.
    if (player.IsInTeam() != team.has_value()) {
        player.SetIsInTeam(team.has_value());
    }
}

} // namespace Backend::API
