/*
 * Ties each backend operation to its endpoint and hands the callbacks to the transport. Plain
 * requests go through Get or Post, the two claims build their request for Send so that it can
 * carry a claim key, and chat messages use PostTelling to report failures in detail. Snapshot and
 * group requests take no callbacks and raise the shared events instead. A usable snapshot that
 * shows a running star clash leads straight to a request for its group.
 */
#include "online/backend/Transport.h"

namespace Backend::API {

using namespace ServerInfo;

namespace {

// The returned callback keeps a reference to the event and may run much later, so the event must
// outlive the request. The ones passed here are namespace-scope variables, which do; a local event
// would not.
template <class Packet>
Completion<Packet> Raising(const Event<const Packet&>& event)
{
    return [&event](const Packet& packet) { event.Raise(packet); };
}

bool IsUsable(const Wire::ServerSnapshot& snapshot)
{
    // OnSnapshotReceived dereferences the star clash status right after this test, and subscribers
    // rely on the other records, so a partial snapshot is dropped whole.
    return snapshot.Succeeded() && snapshot.user && snapshot.starClashStatus && snapshot.friendlyFunStatus &&
           snapshot.teamChestStatus;
}

void OnSnapshotReceived(const Wire::ServerSnapshot& snapshot)
{
    // With nobody subscribed, the follow-up request for the group is skipped as well.
    if (!IsUsable(snapshot) || !OnServerSnapshot.HasSubscribers()) {
        return;
    }
    // Raised before the group is requested, so subscribers have handled the snapshot by the time
    // the group's reply arrives.
    OnServerSnapshot.Raise(snapshot);
    if (snapshot.starClashStatus->running) {
        RequestStarClashGroup();
    }
}

} // namespace

void RequestServerSnapshot()
{
    // No error callback is given: a failed snapshot is silent, and the timer in Update or the next
    // login brings another.
    Get(API_SERVER_SNAPSHOT, OnSnapshotReceived);
}

void RequestStarClashGroup()
{
    Get(API_STAR_CLASH_GROUP, Raising(OnStarClashGroupUsersReceived));
}

void RequestFriendlyFunGroup()
{
    Get(API_FRIENDLY_FUN_GROUP, Raising(OnFriendlyFunGroupUsersReceived));
}

void RequestHeavenTrialGroup()
{
    Get(API_HEAVENTRIAL_GROUP, Raising(OnHeavenTrialGroupUsersReceived));
}

void GetLevelHighscores(int levelNumber, Completion<Wire::LevelScoreDataList> onComplete)
{
    // The empty braces stand for the error callback, so a failure goes unreported. The level
    // number travels as decimal text: 12 becomes "12".
    Get(API_GET_LEVEL_HIGHSCORES, std::move(onComplete), {}, std::to_string(levelNumber));
}

void GetPlayerInfo(const std::string& userID, Completion<Wire::PlayerInfoResponse> onComplete)
{
    Get(API_PLAYERINFO, std::move(onComplete), {}, userID);
}

void GetMovesInfo(Completion<Wire::MovesInfo> onComplete, ErrorCallback onError)
{
    Get(API_MOVES_INFO, std::move(onComplete), std::move(onError));
}

// Offers no error callback, so a caller sees a lost request only as an `onComplete` that never
// comes. It must not discard its list before that call, and should look at the status code first.
void SendLevelCompletionList(const Wire::LevelCompletedDataList& list, Completion<Wire::DataPacket> onComplete)
{
    Post(API_LEVEL_COMPLETION_LIST, list, std::move(onComplete));
}

void ClaimReward(const Wire::ClaimRewardRequest& request, const std::string& claimKey,
                 Completion<Wire::DataPacket> onComplete)
{
    // The fields are filled by position: endpoint, path, body, reply type, reply handler, error
    // handler, claim key. The type given to typeid is the packet that `onComplete` takes, so
    // change both together. The empty error handler leaves a failed claim silent; a repeat has to
    // pass the same key to count as the same claim.
    Send({API_CLAIM_REWARD,
          std::string(API_CLAIM_REWARD.path),
          ToJson(request),
          &typeid(Wire::DataPacket),
          DeliverTo(std::move(onComplete)),
          {},
          claimKey});
}

void JoinHeavenTrial(const Wire::JoinHeavenTrialRequest& request, Completion<Wire::JoinHeavenTrialResponse> onComplete,
                     ErrorCallback onError)
{
    Post(API_JOIN_HEAVEN_TRIAL, request, std::move(onComplete), std::move(onError));
}

void GetWorldHighscores(Completion<Wire::BackendUserList> onComplete)
{
    Get(API_HIGHSCORES_WORLD_TOP_50, std::move(onComplete));
}

void GetCountryHighscores(Completion<Wire::BackendUserList> onComplete)
{
    Get(API_HIGHSCORES_COUNTRY_TOP_50, std::move(onComplete));
}

void GetTeamsHighscores(Completion<Wire::TeamList> onComplete)
{
    Get(API_TEAMS_TOP_100, std::move(onComplete));
}

void SendChangeNickname(const Wire::ChangeNicknameRequest& request, Completion<Wire::ChangeNicknameResponse> onComplete,
                        ErrorCallback onError)
{
    Post(API_CHANGE_NICKNAME, request, std::move(onComplete), std::move(onError));
}

void SendChangeCountry(const Wire::ChangeCountryRequest& request, Completion<Wire::ChangeCountryResponse> onComplete,
                       ErrorCallback onError)
{
    Post(API_CHANGE_COUNTRY, request, std::move(onComplete), std::move(onError));
}

// Failures are silent here, unlike in SearchTeams, so a screen that waits for the list gets no
// sign that it will not come.
void GetRandomOpenTeams(const Wire::IntRequest& request, Completion<Wire::TeamList> onComplete)
{
    Post(API_TEAMS_RANDOM_OPEN, request, std::move(onComplete));
}

void SearchTeams(const Wire::StringRequest& request, Completion<Wire::TeamList> onComplete, ErrorCallback onError)
{
    Post(API_TEAMS_SEARCH, request, std::move(onComplete), std::move(onError));
}

void CreateTeam(const Wire::Team& team, Completion<Wire::Team> onComplete, ErrorCallback onError)
{
    Post(API_TEAM_CREATE, team, std::move(onComplete), std::move(onError));
}

void GetTeamInfo(const Wire::StringIntRequest& request, Completion<Wire::Team> onComplete, ErrorCallback onError)
{
    Post(API_TEAM_INFO, request, std::move(onComplete), std::move(onError));
}

// Does not touch the cached team. A caller that wants the joined team stored does so in
// `onComplete`, and sets the in-team flag too, because SaveTeamToCache leaves it as it is.
void JoinTeam(const Wire::StringRequest& request, Completion<Wire::Team> onComplete, ErrorCallback onError)
{
    Post(API_TEAM_JOIN, request, std::move(onComplete), std::move(onError));
}

// As with joining, the cached team and the in-team flag stay unchanged until the caller updates
// them.
void LeaveTeam(const Wire::StringRequest& request, Completion<Wire::DataPacket> onComplete, ErrorCallback onError)
{
    Post(API_TEAM_LEAVE, request, std::move(onComplete), std::move(onError));
}

void KickFromTeam(const Wire::UserIDRequest& request, Completion<Wire::DataPacket> onComplete, ErrorCallback onError)
{
    Post(API_TEAM_KICK, request, std::move(onComplete), std::move(onError));
}

void GetMyTeamMembers(Completion<Wire::BackendUserList> onComplete)
{
    Get(API_TEAMS_MYTEAM_MEMBERS, std::move(onComplete));
}

void GetTeamChestMembers(Completion<Wire::TeamChestMembers> onComplete, ErrorCallback onError)
{
    Get(API_TEAM_TEAM_CHEST_MEMBERS, std::move(onComplete), std::move(onError));
}

// Takes a FailureCallback, so the sender can tell an unreachable server from one that answered
// with an HTTP error.
void SendChatMessage(const Wire::ChatMessage& message, Completion<Wire::DataPacket> onComplete, FailureCallback onError)
{
    PostTelling(API_TEAM_SEND_MESSAGE, message, std::move(onComplete), std::move(onError));
}

void GetChatMessages(Completion<Wire::ChatMessageList> onComplete)
{
    Get(API_TEAM_MESSAGES, std::move(onComplete));
}

// Sent without a body, as the request has no parameters of its own.
void RequestHelp(Completion<Wire::BackendUser> onComplete, ErrorCallback onError)
{
    Get(API_TEAM_REQUEST_HELP, std::move(onComplete), std::move(onError));
}

void SendHelp(const Wire::UserIDRequest& request, Completion<Wire::BackendUser> onComplete, ErrorCallback onError)
{
    Post(API_TEAM_SEND_HELP, request, std::move(onComplete), std::move(onError));
}

void ClaimHelpRewards(const std::string& claimKey, Completion<Wire::HelpRewardList> onComplete, ErrorCallback onError)
{
    // Built by hand like ClaimReward, for the sake of the claim key, but with an empty body.
    // WithCode wraps the caller's callback, which expects a bare status code, for the error
    // handler's place.
    Send({API_TEAM_CLAIMLIVES,
          std::string(API_TEAM_CLAIMLIVES.path),
          {},
          &typeid(Wire::HelpRewardList),
          DeliverTo(std::move(onComplete)),
          WithCode(std::move(onError)),
          claimKey});
}

void GetFAQ(Completion<Wire::MorvexFaq> onComplete, ErrorCallback onError)
{
    Get(API_FAQ, std::move(onComplete), std::move(onError));
}

void SendContact(const Wire::ContactRequest& request, Completion<Wire::DataPacket> onComplete, ErrorCallback onError)
{
    Post(API_CONTACT, request, std::move(onComplete), std::move(onError));
}

void LogData(const Wire::LogDataRequest& request)
{
    // Neither callback is passed, so the caller never learns whether the data arrived.
    Post(API_LOGDATA, request);
}

} // namespace Backend::API
