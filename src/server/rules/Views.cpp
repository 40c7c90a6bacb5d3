#include "server/rules/Views.h"

#include "server/rules/Rounds.h"

namespace server {
namespace {

void Append(const Call& call, std::vector<wire::BackendUser>& users, const Player& player)
{
    users.push_back(UserView(call, player));
    users.back().position = static_cast<int>(users.size());
}

} // namespace

bool HasPicture(const Call& call, const Player& player)
{
    return player.socialActive && call.config.standInIdentity;
}

bool IsAskingForLives(const Call& call, const Player& player)
{
    return call.now < player.helpOpenUntil && player.helpsReceived < Backend::Limits::LIVES_PER_REQUEST;
}

wire::BackendUser UserView(const Call& call, const Player& player)
{
    wire::BackendUser user{
        .userID = player.userId,
        .nickname = player.nickname,
        .currentLevel = player.level,
        .country = player.country,
        .heavenTrialStarsTotal = player.crowns,
        .IsMine = player.id == call.caller.id,
        .hasProfilePicture = HasPicture(call, player),
        .starsTotal = player.stars,
        .teamID = player.teamId ? std::to_string(player.teamId) : "",
        .sentHelps = player.helpsSent,
    };
    if (player.teamId == call.caller.teamId && IsAskingForLives(call, player)) {
        user.requestingHelp = true;
        user.receivedHelps = player.helpsReceived;
    }
    return user;
}

std::vector<wire::BackendUser> RankedUsers(const Call& call, const std::vector<Player>& players)
{
    std::vector<wire::BackendUser> users;
    users.reserve(players.size());
    for (const Player& player : players) {
        Append(call, users, player);
    }
    return users;
}

std::vector<wire::BackendUser> RankedUsers(const Call& call, const std::vector<Standing>& standings,
                                           int wire::BackendUser::*scoreField)
{
    std::vector<wire::BackendUser> users;
    users.reserve(standings.size());
    for (const auto& [player, score] : standings) {
        Append(call, users, player);
        users.back().*scoreField = score;
    }
    return users;
}

wire::BackendUser OwnUserView(const Call& call)
{
    return OwnUserView(call, RunningEntry(call, call.caller, Competition::HeavenTrial));
}

wire::BackendUser OwnUserView(const Call& call, const std::optional<Entry>& trial)
{
    wire::BackendUser user = UserView(call, call.caller);
    user.heavenTrialGroupID = trial ? std::to_string(trial->groupId) : "";
    user.heavenTrialStars = trial ? trial->score : 0;
    return user;
}

wire::Team TeamView(const Call& call, const TeamRecord& team)
{
    using namespace Backend::Limits;
    // A member of another team can "join" too: the game then tells them to leave theirs first.
    const bool canJoin = team.id != call.caller.teamId && team.members < TEAM_SIZE &&
                         call.caller.level >= std::max(team.requiredLevel, TEAMS_LEVEL);
    return {
        .teamID = std::to_string(team.id),
        .teamName = team.name,
        .memberCount = team.members,
        .iconID = team.badge,
        .score = team.score,
        .requiredLevel = team.requiredLevel,
        .helps = team.helps,
        .description = team.description,
        .canJoin = canJoin,
        .userIsTeamLeader = team.leaderId == call.caller.id,
    };
}

std::optional<wire::Team> OwnTeamView(const Call& call)
{
    return OwnTeamView(call, call.store.teams.Find(call.caller.teamId));
}

std::optional<wire::Team> OwnTeamView(const Call& call, const std::optional<TeamRecord>& team)
{
    return team ? std::optional{TeamView(call, *team)} : std::nullopt;
}

wire::TeamList RankedTeams(const Call& call, const std::vector<TeamRecord>& teams)
{
    wire::TeamList list;
    for (const TeamRecord& team : teams) {
        list.teams.push_back(TeamView(call, team));
        list.teams.back().position = static_cast<int>(list.teams.size());
    }
    return list;
}

} // namespace server
