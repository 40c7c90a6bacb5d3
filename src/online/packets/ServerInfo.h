#pragma once

#include "online/packets/Endpoint.h"
#include "online/packets/Packets.h"

#include <array>

/// Every address of the backend, as a path to put after its origin.
namespace Backend::ServerInfo {

namespace Wire = DataStructures;

// The paths below spell this prefix out themselves, so changing the constant alone moves none of
// them.
inline constexpr std::string_view API_VERSION = "/API/v2";
inline constexpr std::string_view ACCESS_TOKEN_HEADER = "accessToken";
/// Names a claim, so that its repeat is answered as it was and takes nothing again.
inline constexpr std::string_view IDEMPOTENCY_KEY_HEADER = "Idempotency-Key";

// Open, because the caller has no access token yet: the answer is what brings one.
inline constexpr PostEndpoint<Wire::BackendUser, Wire::AccessToken> API_REGISTRATION{"/register", Access::OPEN};
inline constexpr PostEndpoint<Wire::Login, Wire::LoginResponse> API_LOGIN{"/API/v2/login"};
inline constexpr PostEndpoint<Wire::FullSyncRequest, Wire::FullSyncResponse> API_FULL_DEVICE_SYNC{
    "/open/fulldevicesync", Access::OPEN};
// Exchanges the same packets as the device sync, but under the versioned prefix and with the
// endpoint's default access instead of OPEN.
inline constexpr PostEndpoint<Wire::FullSyncRequest, Wire::FullSyncResponse> API_FULL_FB_SYNC{"/API/v2/fullfbsync"};
// A bare DataPacket as the answer means that the caller learns the outcome from statusCode. The
// same goes for the other calls that answer with one.
inline constexpr PostEndpoint<Wire::PlayerSyncValues, Wire::DataPacket> API_SEND_SYNC_VALUES{"/API/v2/sendsyncvalues"};
inline constexpr GetEndpoint<Wire::ServerSnapshot> API_SERVER_SNAPSHOT{"/API/v2/serversnapshot"};
inline constexpr GetEndpoint<Wire::StarClashGroupUsers> API_STAR_CLASH_GROUP{"/API/v2/starclashgroup"};
inline constexpr GetEndpoint<Wire::FriendlyFunGroupUsers> API_FRIENDLY_FUN_GROUP{"/API/v2/friendlyfungroup"};
inline constexpr GetEndpoint<Wire::HeavenTrialGroupUsers> API_HEAVENTRIAL_GROUP{"/API/v2/heaventrialgroup"};
inline constexpr PostEndpoint<Wire::JoinHeavenTrialRequest, Wire::JoinHeavenTrialResponse> API_JOIN_HEAVEN_TRIAL{
    "/API/v2/joinheaventrial"};
// The status tells a granted reward from one that is gone, for which ALREADY_CLAIMED exists. A
// repeat under the same idempotency key gets the first answer again.
inline constexpr PostEndpoint<Wire::ClaimRewardRequest, Wire::DataPacket> API_CLAIM_REWARD{"/API/v2/claimreward"};
inline constexpr GetEndpoint<Wire::MovesInfo> API_MOVES_INFO{"/API/v2/movesinfo"};
// Takes a list, so levels finished without a connection can go out together in one call.
inline constexpr PostEndpoint<Wire::LevelCompletedDataList, Wire::DataPacket> API_LEVEL_COMPLETION_LIST{
    "/API/v2/levelCompleted"};
// The {0} is a placeholder that must be filled before the path is used: with 27 it reads
// "/API/v2/levelHighscores/27".
inline constexpr GetEndpoint<Wire::LevelScoreDataList> API_GET_LEVEL_HIGHSCORES{"/API/v2/levelHighscores/{0}"};
inline constexpr GetEndpoint<Wire::BackendUserList> API_HIGHSCORES_WORLD_TOP_50{"/API/v2/highscoresworldtop50"};
inline constexpr GetEndpoint<Wire::BackendUserList> API_HIGHSCORES_COUNTRY_TOP_50{"/API/v2/highscorescountrytop50"};
inline constexpr GetEndpoint<Wire::TeamList> API_TEAMS_TOP_100{"/API/v2/teamstop100"};
inline constexpr GetEndpoint<Wire::PlayerInfoResponse> API_PLAYERINFO{"/API/v2/playerinfo/{0}"};
inline constexpr PostEndpoint<Wire::ChangeCountryRequest, Wire::ChangeCountryResponse> API_CHANGE_COUNTRY{
    "/API/v2/changecountry"};
inline constexpr PostEndpoint<Wire::ChangeNicknameRequest, Wire::ChangeNicknameResponse> API_CHANGE_NICKNAME{
    "/API/v2/changenickname"};
// The same type serves both ways: the body describes the wanted team, and the answer is a Team
// again.
inline constexpr PostEndpoint<Wire::Team, Wire::Team> API_TEAM_CREATE{"/API/v2/team/create"};
inline constexpr PostEndpoint<Wire::StringRequest, Wire::Team> API_TEAM_JOIN{"/API/v2/team/join"};
inline constexpr PostEndpoint<Wire::StringRequest, Wire::DataPacket> API_TEAM_LEAVE{"/API/v2/team/leave"};
inline constexpr PostEndpoint<Wire::UserIDRequest, Wire::DataPacket> API_TEAM_KICK{"/API/v2/team/kick"};
inline constexpr PostEndpoint<Wire::StringIntRequest, Wire::Team> API_TEAM_INFO{"/API/v2/team/info"};
inline constexpr PostEndpoint<Wire::IntRequest, Wire::TeamList> API_TEAMS_RANDOM_OPEN{"/API/v2/team/randomopen"};
inline constexpr PostEndpoint<Wire::StringRequest, Wire::TeamList> API_TEAMS_SEARCH{"/API/v2/team/search"};
inline constexpr GetEndpoint<Wire::BackendUserList> API_TEAMS_MYTEAM_MEMBERS{"/API/v2/team/members"};
inline constexpr GetEndpoint<Wire::TeamChestMembers> API_TEAM_TEAM_CHEST_MEMBERS{"/API/v2/team/teamchestmembers"};
inline constexpr PostEndpoint<Wire::ChatMessage, Wire::DataPacket> API_TEAM_SEND_MESSAGE{"/API/v2/team/sendmessage"};
inline constexpr GetEndpoint<Wire::ChatMessageList> API_TEAM_MESSAGES{"/API/v2/team/getmessages"};
inline constexpr GetEndpoint<Wire::BackendUser> API_TEAM_REQUEST_HELP{"/API/v2/team/requesthelp"};
inline constexpr PostEndpoint<Wire::UserIDRequest, Wire::BackendUser> API_TEAM_SEND_HELP{"/API/v2/team/sendhelp"};
// Takes gifts although it is a GET, so it isn't a mere query. With LIVES_PER_CLAIM at 20, a player
// with 45 unclaimed gifts needs three claims, of 20, 20 and 5.
inline constexpr GetEndpoint<Wire::HelpRewardList> API_TEAM_CLAIMLIVES{"/API/v2/team/claimlives"};
inline constexpr GetEndpoint<Wire::MorvexFaq> API_FAQ{"/open/faq"};
inline constexpr PostEndpoint<Wire::ContactRequest, Wire::DataPacket> API_CONTACT{"/open/contact"};
inline constexpr PostEndpoint<Wire::LogDataRequest, Wire::DataPacket> API_LOGDATA{"/API/v2/logdata"};
inline constexpr GetEndpoint<Wire::FacebookCredentialsList> API_FB_FRIENDS{"/API/v2/friends"};
inline constexpr PostEndpoint<Wire::FacebookCredentials, Wire::FacebookCredentialsResponse> API_FB_LOGIN{
    "/API/v2/fblogin_v2"};
// The body is a bare DataPacket, since the call has no input of its own.
inline constexpr PostEndpoint<Wire::DataPacket, Wire::DataPacket> API_FB_LOGOUT{"/API/v2/fblogout"};

// Each entry is converted to a plain Endpoint, which drops the packet types. The size is written
// out, so a new endpoint needs both its line here and a higher count; with more entries than the
// count the array doesn't compile.
inline constexpr std::array<Endpoint, 40> API_ENDPOINTS{
    API_REGISTRATION,
    API_LOGIN,
    API_FULL_DEVICE_SYNC,
    API_FULL_FB_SYNC,
    API_SEND_SYNC_VALUES,
    API_SERVER_SNAPSHOT,
    API_STAR_CLASH_GROUP,
    API_FRIENDLY_FUN_GROUP,
    API_HEAVENTRIAL_GROUP,
    API_JOIN_HEAVEN_TRIAL,
    API_CLAIM_REWARD,
    API_MOVES_INFO,
    API_LEVEL_COMPLETION_LIST,
    API_GET_LEVEL_HIGHSCORES,
    API_HIGHSCORES_WORLD_TOP_50,
    API_HIGHSCORES_COUNTRY_TOP_50,
    API_TEAMS_TOP_100,
    API_PLAYERINFO,
    API_CHANGE_COUNTRY,
    API_CHANGE_NICKNAME,
    API_TEAM_CREATE,
    API_TEAM_JOIN,
    API_TEAM_LEAVE,
    API_TEAM_KICK,
    API_TEAM_INFO,
    API_TEAMS_RANDOM_OPEN,
    API_TEAMS_SEARCH,
    API_TEAMS_MYTEAM_MEMBERS,
    API_TEAM_TEAM_CHEST_MEMBERS,
    API_TEAM_SEND_MESSAGE,
    API_TEAM_MESSAGES,
    API_TEAM_REQUEST_HELP,
    API_TEAM_SEND_HELP,
    API_TEAM_CLAIMLIVES,
    API_FAQ,
    API_CONTACT,
    API_LOGDATA,
    API_FB_FRIENDS,
    API_FB_LOGIN,
    API_FB_LOGOUT,
};

/// Answers with a PNG file, or 404. Takes a user id.
inline constexpr Endpoint PROFILE_PICTURE{Verb::GET, "/profilepictures/profile_picture_{0}.png", Access::OPEN};
// Open, so a probe needs no token.
inline constexpr GetEndpoint<Wire::DataPacket> HEALTH{"/health", Access::OPEN};
// Yields a user id, a token and permissions, the same kinds of values that the body of
// API_FB_LOGIN carries.
inline constexpr PostEndpoint<Wire::StandInLoginRequest, Wire::StandInLoginResponse> STAND_IN_LOGIN{"/standin/login",
                                                                                                    Access::OPEN};

} // namespace Backend::ServerInfo
