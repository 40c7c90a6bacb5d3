#include "server/rules/Competitions.h"

#include "server/rules/Claims.h"
#include "server/rules/Rounds.h"
#include "server/rules/Teams.h"
#include "server/rules/Texts.h"
#include "server/rules/Views.h"

namespace server {
namespace {

using wire::BackendUser;

struct GroupTable {
    std::vector<BackendUser> users;
    int position = 0; ///< The caller's, or 0 before they have entered.
    int score = 0;
    int target = 0;
};

/// Until their first score a player sees the group that it would take them into, with themself at the bottom.
GroupTable PreviewTable(const Call& call, Competition competition, const std::optional<Round>& round,
                        int BackendUser::*scoreField)
{
    const Group group = (round ? GroupToJoin(call, *round) : std::nullopt).value_or(Group{});
    auto standings = call.store.rounds.Standings(group.id);
    standings.push_back({call.caller});
    return {.users = RankedUsers(call, standings, scoreField),
            .score = group.score,
            .target = round ? round->target : call.config.Of(competition).target};
}

/// A finished group stays on show until the next round begins; in the trial, until the player joins the next season.
GroupTable TableOf(const Call& call, Competition competition, int BackendUser::*scoreField)
{
    Require(IsEligible(call.caller, competition), StatusCode::LEVEL_TOO_LOW);
    RoundStore& rounds = call.store.rounds;
    const auto round = RunningRound(call, competition);
    const auto entry = rounds.LatestEntry(call.caller.id, competition);
    if (!entry || (round && round->id != entry->round.id && competition != Competition::HeavenTrial)) {
        return PreviewTable(call, competition, round, scoreField);
    }
    return {RankedUsers(call, rounds.Standings(entry->groupId), scoreField), rounds.Position(*entry),
            rounds.GetGroup(entry->groupId).score, entry->round.target};
}

/// Those who have added no star follow the others.
std::vector<Standing> ChestStandings(const Call& call, const Group& chest)
{
    auto standings = call.store.rounds.Standings(chest.id);
    std::erase_if(standings, [&](const Standing& row) { return row.player.teamId != call.caller.teamId; });
    for (const Player& member : call.store.teams.Members(call.caller.teamId)) {
        if (std::ranges::none_of(standings, [&](const Standing& row) { return row.player.id == member.id; })) {
            standings.push_back({member});
        }
    }
    return standings;
}

} // namespace

wire::StarClashGroupUsers StarClashGroup(Call& call)
{
    GroupTable table = TableOf(call, Competition::StarClash, &BackendUser::starClashStars);
    return {.users = std::move(table.users), .rankingPosition = table.position};
}

wire::FriendlyFunGroupUsers FriendlyFunGroup(Call& call)
{
    GroupTable table = TableOf(call, Competition::FriendlyFun, &BackendUser::friendlyFunScore);
    return {.users = std::move(table.users), .scoreRequired = table.target, .scoreAchieved = table.score};
}

wire::HeavenTrialGroupUsers HeavenTrialGroup(Call& call)
{
    GroupTable table = TableOf(call, Competition::HeavenTrial, &BackendUser::heavenTrialStars);
    return {.users = std::move(table.users), .rankingPosition = table.position};
}

wire::TeamChestMembers TeamChest(Call& call)
{
    const Id teamId = OwnTeamId(call);
    auto round = RunningRound(call, Competition::TeamChest);
    if (!round) {
        round = call.store.rounds.LatestStarted(Competition::TeamChest, call.now);
    }
    const Group chest = call.store.rounds.NewestGroup(round ? round->id : 0, teamId).value_or(Group{});
    const int target = round ? round->target : call.config.teamChest.target;
    return {.users = RankedUsers(call, ChestStandings(call, chest), &BackendUser::teamChestStars),
            .requiredStars = target,
            .achievedStars = chest.score,
            .teamChestCompleted = chest.score >= target};
}

wire::JoinHeavenTrialResponse JoinHeavenTrial(Call& call, const wire::JoinHeavenTrialRequest&)
{
    Require(IsEligible(call.caller, Competition::HeavenTrial), StatusCode::LEVEL_TOO_LOW);
    const Round season = Required(RunningRound(call, Competition::HeavenTrial), StatusCode::REQUEST_TOO_EARLY);
    return SeasonView(call, Enter(call, season).round);
}

wire::DataPacket ClaimReward(Call& call, const wire::ClaimRewardRequest& request)
{
    const StatusCode outcome =
        call.store.rounds.ClaimReward(call.caller.id, ParseId(request.rewardID.Str()), ClaimKeyOf(call));
    Require(outcome == StatusCode::SUCCESS, outcome);
    return {};
}

wire::JoinHeavenTrialResponse SeasonView(const Call& call, const Round& season)
{
    return {.levelsString = season.levels,
            .runningDays = static_cast<int>((season.endsAt - season.startsAt) / Config::DAY),
            .endsIn = TimeLeftText(season.endsAt - call.now)};
}

} // namespace server
