#include "server/rules/Competitions.h"

#include "server/rules/Claims.h"
#include "server/rules/Rounds.h"
#include "server/rules/Teams.h"
#include "server/rules/Texts.h"
#include "server/rules/Views.h"

#include <algorithm>

namespace server {
namespace {

using wire::BackendUser;

struct GroupTable {
    std::vector<BackendUser> users;
    int position = 0; ///< The caller's, or 0 before they have entered.
    int score = 0;
    int target = 0;
};

/// Until their first score a player sees the group that it would take them into, with themself at the bottom. A
/// finished group stays on show until the next round begins; in the trial, until the player joins the next season.
GroupTable TableOf(Call& call, Competition competition, int BackendUser::*scoreField)
{
    const bool trial = competition == Competition::HeavenTrial;
    GroupPage page = AsCaller(call, call.store.rounds.GroupPageOf(call.token, competition, call.now, trial,
                                                                  call.config.Of(competition).groupSize));
    Require(IsEligible(call.caller, competition), StatusCode::LEVEL_TOO_LOW);
    const auto round = RunningRound(call, competition, page.latestStarted);
    const auto& entry = page.latestEntry;
    if (entry && !(round && round->id != entry->round.id && !trial)) {
        return {RankedUsers(call, page.standings, scoreField), page.position, page.group.score, entry->round.target};
    }
    // A round that only the schedule has started has no group yet: the one listed is of a round before it.
    const bool stored = round && round->id != 0;
    std::vector<Standing> standings = stored ? std::move(page.standings) : std::vector<Standing>{};
    standings.push_back({call.caller});
    return {.users = RankedUsers(call, standings, scoreField),
            .score = stored ? page.group.score : 0,
            .target = round ? round->target : call.config.Of(competition).target};
}

/// Those who have added no star follow the others. A chest that is not open has none added.
std::vector<Standing> ChestStandings(ChestPage& page, bool open)
{
    auto& members = page.members;
    const auto added = [open](const ChestMember& member) { return open && member.added; };
    const auto others = std::stable_partition(members.begin(), members.end(), added);
    std::sort(members.begin(), others, [](const ChestMember& one, const ChestMember& other) {
        return std::tie(other.standing.score, one.tick) < std::tie(one.standing.score, other.tick);
    });
    std::vector<Standing> standings;
    standings.reserve(members.size());
    for (ChestMember& member : members) {
        standings.push_back({std::move(member.standing.player), added(member) ? member.standing.score : 0});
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
    ChestPage page = AsCaller(call, call.store.rounds.ChestPageOf(call.token, call.now));
    OwnTeamId(call);
    auto round = RunningRound(call, Competition::TeamChest, page.latestStarted);
    if (!round) {
        round = page.latestStarted;
    }
    // A round that only the schedule has started has no chest yet.
    const bool stored = round && round->id != 0;
    const Group chest = stored ? page.chest : Group{};
    const int target = round ? round->target : call.config.teamChest.target;
    return {.users = RankedUsers(call, ChestStandings(page, stored), &BackendUser::teamChestStars),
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
