#pragma once

#include "engine/base/Event.h"
#include "online/packets/Packets.h"

/// The client of the game's backend. An operation returns nothing; later exactly one of its callbacks runs, on the
/// main thread. A request that is refused unsent calls `onError` before the operation returns. Without an `onError`
/// a failure is silent. Callbacks outlive screens, so wrap those that touch one in `WhileAlive`.
namespace Backend::API {

namespace Wire = DataStructures;

/// Gets every reply that decodes, whatever its `statusCode`.
template <class Packet>
using Completion = std::function<void(const Packet&)>;
/// Gets SERVER_OFFLINE, REQUEST_IN_PROGRESS, TOKEN_MISSING, HTTP_ERROR or INVALID_DATA.
using ErrorCallback = std::function<void(StatusCode)>;

/// The same code, with what lies behind an HTTP_ERROR for callers that tell the player which it was.
struct Failure {
    StatusCode code;
    /// The server's answer; 0 when none came.
    int httpStatus = 0;
    /// The server was not reached, or could not prove who it is. The client is offline by the time this arrives.
    bool unreachable = false;
};
using FailureCallback = std::function<void(const Failure&)>;

/// Every time the client becomes connected.
inline Event<> OnBackendLogin;
/// Only snapshots that succeeded and have their `user` and all three status records.
inline Event<const Wire::ServerSnapshot&> OnServerSnapshot;
inline Event<const Wire::StarClashGroupUsers&> OnStarClashGroupUsersReceived;
inline Event<const Wire::FriendlyFunGroupUsers&> OnFriendlyFunGroupUsersReceived;
inline Event<const Wire::HeavenTrialGroupUsers&> OnHeavenTrialGroupUsersReceived;

// The connection

void Initialize();
/// Once a frame: connects while offline, and asks for snapshots while online.
void Update();
/// Makes the connection check due in a second. No check runs before the first call.
void ConnectNow();
bool IsConnectedToServer();
bool HasInternetConnectionAndServerOnline();
void SetServerOffline();
/// Asks for a snapshot, if connected.
void RequestServerState();
/// Pushes the level, lives, coins, boosters and powers. Dropped while offline or while another push is out.
void SendPlayerSyncValues();
void SaveUserToCache(const Wire::BackendUser& user);
/// Leaves the in-team flag alone.
void SaveTeamToCache(const Wire::Team& team);
/// Replaces the player's progress with the server's, unless that is behind, and reloads the menu.
void Sync(const Wire::FullSyncRequest& request, bool fb);
bool IsSyncing();
/// A sync runs, or an install without a token has yet to hear whether the server knows it.
bool MayBeRestored();

// Answered through the events above

void RequestServerSnapshot();
void RequestStarClashGroup();
void RequestFriendlyFunGroup();
void RequestHeavenTrialGroup();

// Levels, rewards and rankings

void GetMovesInfo(Completion<Wire::MovesInfo> onComplete, ErrorCallback onError = {});
void SendLevelCompletionList(const Wire::LevelCompletedDataList& list, Completion<Wire::DataPacket> onComplete);
void GetLevelHighscores(int levelNumber, Completion<Wire::LevelScoreDataList> onComplete);
/// `claimKey` names the claim, so that the server answers each of its repeats as it did the first.
void ClaimReward(const Wire::ClaimRewardRequest& request, const std::string& claimKey,
                 Completion<Wire::DataPacket> onComplete);
void JoinHeavenTrial(const Wire::JoinHeavenTrialRequest& request, Completion<Wire::JoinHeavenTrialResponse> onComplete,
                     ErrorCallback onError = {});
void GetWorldHighscores(Completion<Wire::BackendUserList> onComplete);
void GetCountryHighscores(Completion<Wire::BackendUserList> onComplete);
void GetTeamsHighscores(Completion<Wire::TeamList> onComplete);

// Profiles

void GetPlayerInfo(const std::string& userID, Completion<Wire::PlayerInfoResponse> onComplete);
void SendChangeNickname(const Wire::ChangeNicknameRequest& request, Completion<Wire::ChangeNicknameResponse> onComplete,
                        ErrorCallback onError = {});
void SendChangeCountry(const Wire::ChangeCountryRequest& request, Completion<Wire::ChangeCountryResponse> onComplete,
                       ErrorCallback onError = {});

// Teams

void GetRandomOpenTeams(const Wire::IntRequest& request, Completion<Wire::TeamList> onComplete);
void SearchTeams(const Wire::StringRequest& request, Completion<Wire::TeamList> onComplete, ErrorCallback onError = {});
void CreateTeam(const Wire::Team& team, Completion<Wire::Team> onComplete, ErrorCallback onError = {});
void GetTeamInfo(const Wire::StringIntRequest& request, Completion<Wire::Team> onComplete, ErrorCallback onError = {});
void JoinTeam(const Wire::StringRequest& request, Completion<Wire::Team> onComplete, ErrorCallback onError = {});
void LeaveTeam(const Wire::StringRequest& request, Completion<Wire::DataPacket> onComplete, ErrorCallback onError = {});
void KickFromTeam(const Wire::UserIDRequest& request, Completion<Wire::DataPacket> onComplete,
                  ErrorCallback onError = {});
void GetMyTeamMembers(Completion<Wire::BackendUserList> onComplete);
void GetTeamChestMembers(Completion<Wire::TeamChestMembers> onComplete, ErrorCallback onError = {});
void SendChatMessage(const Wire::ChatMessage& message, Completion<Wire::DataPacket> onComplete,
                     FailureCallback onError = {});
void GetChatMessages(Completion<Wire::ChatMessageList> onComplete);
void RequestHelp(Completion<Wire::BackendUser> onComplete, ErrorCallback onError = {});
void SendHelp(const Wire::UserIDRequest& request, Completion<Wire::BackendUser> onComplete, ErrorCallback onError = {});
void ClaimHelpRewards(const std::string& claimKey, Completion<Wire::HelpRewardList> onComplete,
                      ErrorCallback onError = {});

// Support

void GetFAQ(Completion<Wire::MorvexFaq> onComplete, ErrorCallback onError = {});
void SendContact(const Wire::ContactRequest& request, Completion<Wire::DataPacket> onComplete,
                 ErrorCallback onError = {});
void LogData(const Wire::LogDataRequest& request);

} // namespace Backend::API
