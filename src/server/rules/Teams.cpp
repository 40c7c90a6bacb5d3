/*
 * Handles the life of a team, from its creation through joining, leaving and kicking to the end of
 * its last member, and answers searches and member lists. Joining, leaving and kicking lock the
 * team before they read what they decide on, so that its size and leader cannot change in between.
 * AddCaller and RemoveMember make the actual change, and RemoveMember also settles all that hangs
 * on a membership: the help request, the running chest, the lead and the team itself.
 */
#include "server/rules/Teams.h"

#include "online/packets/Countries.h"
#include "online/packets/StringUtils.h"
#include "server/rules/Chat.h"
#include "server/rules/Rounds.h"
#include "server/rules/Texts.h"
#include "server/rules/Views.h"

namespace server {
namespace {

using namespace Backend::Limits;

constexpr int OPEN_TEAMS_OFFERED = 20;
constexpr int SEARCH_RESULTS = 50;

TeamRecord FindTeam(const Call& call, const Backend::Text& teamId)
{
    return Required(call.store.teams.Find(ParseId(teamId.Str())));
}

void CheckNewTeam(const Call& call, const wire::Team& team)
{
    Require(!Backend::StringUtils::ValidateTeamName(team.teamName.Str()));
    Require(!Backend::StringUtils::ValidateTeamDescription(team.description.Str()));
    // The badge is an index into TEAM_BADGES, and both ends of the range are allowed.
    Require(InRange(team.iconID, 0, Backend::TEAM_BADGES.size() - 1));
    // Allowed levels lie one above a multiple of the step: if it were 20, then 1, 21 and 41 would
    // pass, but 0 and 40 would not.
    Require(team.requiredLevel % TEAM_LEVEL_STEP == 1);
    // Founders must meet their own bar, and TEAMS_LEVEL even if they set a lower one.
    Require(call.caller.level >= std::max(team.requiredLevel, TEAMS_LEVEL), StatusCode::LEVEL_TOO_LOW);
}

wire::Team AddCaller(Call& call, Id teamId)
{
    call.store.teams.AddMember(teamId, call.caller.id);
    // The view is made from the call alone, so the call's copy of the caller must learn of the new
    // team first.
    call.caller.teamId = teamId;
    return OwnTeamView(call).value();
}

// Expects the team to be locked and `member` to be as read before the removal, as its teamId is
// still needed after the store has cleared the membership.
void RemoveMember(const Call& call, const Player& member, std::string_view news)
{
    Store& store = call.store;
    store.teams.RemoveMember(member.id);
    store.help.CloseRequest(member.id);
    // Only a chest that is still running is withdrawn from. Entries in ended rounds stay.
    if (const auto chest = RunningEntry(call, member, Competition::TeamChest)) {
        store.rounds.Withdraw(member.id, *chest);
    }

    const auto eldest = store.teams.LongestServingMember(member.teamId);
    // Nobody is left, so the team goes, and there is no chat to post to and no lead to pass on.
    if (!eldest) {
        store.teams.Delete(member.teamId);
        return;
    }
    PostToChat(call, fmt::format("{} {}", member.nickname, news));
    // The record still names the old leader here. This happens only when a leader leaves, as
    // KickFromTeam lets only the leader kick, and never themselves.
    if (store.teams.Find(member.teamId)->leaderId == member.id) {
        store.teams.SetLeader(member.teamId, *eldest);
        PostToChat(call, fmt::format("{} now leads the team", store.players.Get(*eldest).nickname));
    }
}

} // namespace

wire::Team CreateTeam(Call& call, const wire::Team& request)
{
    CheckNewTeam(call, request);
    Require(call.caller.teamId == 0);
    // Create records the caller as leader, and AddCaller then makes them a member.
    return AddCaller(call, call.store.teams.Create({.name = OnOneLine(request.teamName.Str()),
                                                    .description = OnOneLine(request.description.Str()),
                                                    .badge = request.iconID,
                                                    .requiredLevel = request.requiredLevel,
                                                    .leaderId = call.caller.id}));
}

wire::Team JoinTeam(Call& call, const wire::StringRequest& request)
{
    // Those who join at once take turns, so that the last place goes once.
    call.store.teams.Lock(ParseId(request.requestString.Str()));
    // Read only after the lock, so that the member count includes whoever took the turn before.
    const TeamRecord team = FindTeam(call, request.requestString);
    if (call.caller.teamId == team.id) {
        return TeamView(call, team); // The first reply was lost.
    }
    Require(call.caller.teamId == 0);
    Require(call.caller.level >= std::max(team.requiredLevel, TEAMS_LEVEL), StatusCode::LEVEL_TOO_LOW);
    Require(team.members < TEAM_SIZE, StatusCode::TEAM_IS_FULL);

    // The caller must be in the team before the post, which learns of the team only through the
    // call.
    wire::Team joined = AddCaller(call, team.id);
    PostToChat(call, fmt::format("{} joined the team", call.caller.nickname));
    return joined;
}

wire::DataPacket LeaveTeam(Call& call, const wire::StringRequest&)
{
    // Someone without a team gets the same answer, so a repeated request does not fail.
    if (call.caller.teamId != 0) {
        call.store.teams.Lock(call.caller.teamId);
        RemoveMember(call, call.caller, "left the team");
    }
    return {};
}

wire::DataPacket KickFromTeam(Call& call, const wire::UserIDRequest& request)
{
    // Before the member is read, who might be leaving at the same time.
    call.store.teams.Lock(OwnTeamId(call));
    const Player member = TeamMate(call, request);
    // Looked up under the lock, as a leader who leaves at the same time passes the lead on.
    Require(call.store.teams.Find(member.teamId)->leaderId == call.caller.id, StatusCode::UNAUTHORIZED);
    RemoveMember(call, member, "was kicked from the team");
    return {};
}

wire::Team TeamInfo(Call& call, const wire::StringIntRequest& request)
{
    return TeamView(call, FindTeam(call, request.requestString));
}

wire::TeamList OpenTeams(Call& call, const wire::IntRequest&)
{
    auto teams = call.store.teams.SomeOpenTo(call.caller.level, OPEN_TEAMS_OFFERED);
    // The store picks the teams, and only their order is made here. Teams with equal scores keep
    // the order in which the store gave them.
    std::ranges::stable_sort(teams, std::greater{}, &TeamRecord::score);
    return RankedTeams(call, teams);
}

wire::TeamList SearchTeams(Call& call, const wire::StringRequest& request)
{
    const std::string& text = request.requestString.Str();
    // The text must meet the same rules as the name of a new team.
    Require(!Backend::StringUtils::ValidateTeamName(text));
    return RankedTeams(call, call.store.teams.Search(OnOneLine(text), SEARCH_RESULTS));
}

wire::BackendUserList TeamMembers(Call& call)
{
    const std::vector<TeamMember> members = call.store.teams.MembersSeenBy(OwnTeamId(call), call.caller.id);
    std::vector<Player> players;
    for (const TeamMember& member : members) {
        players.push_back(member.player);
    }
    wire::BackendUserList list{.users = RankedUsers(call, players)};
    // Rows and members are matched by index, so RankedUsers must keep the order and number of the
    // players.
    for (std::size_t index = 0; index < members.size(); ++index) {
        wire::BackendUser& user = list.users[index];
        // Matches what KickFromTeam accepts: only the leader may kick, and not themselves.
        user.canBeKicked = members[index].leaderId == call.caller.id && !user.IsMine;
        // The flag shows the give button, which is of no use to someone who has given.
        user.requestingHelp = user.requestingHelp && !members[index].helpedByViewer;
    }
    return list;
}

Id OwnTeamId(const Call& call)
{
    Require(call.caller.teamId != 0, StatusCode::UNAUTHORIZED);
    return call.caller.teamId;
}

Player TeamMate(const Call& call, const wire::UserIDRequest& request)
{
    // Comes first, so that the team is never 0 below. Otherwise two players without a team would
    // pass for mates.
    const Id teamId = OwnTeamId(call);
    Player mate = Required(call.store.players.FindByUserId(request.userID.Str()), StatusCode::USER_NOT_FOUND);
    Require(mate.teamId == teamId && mate.id != call.caller.id, StatusCode::UNAUTHORIZED);
    return mate;
}

} // namespace server
