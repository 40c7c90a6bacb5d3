#include "server/rules/Snapshot.h"

#include "server/rules/Rounds.h"
#include "server/rules/Texts.h"
#include "server/rules/Views.h"

namespace server {
namespace {

wire::TimeData ToTimeData(Duration duration)
{
    const std::chrono::hh_mm_ss time{duration};
    return {static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count())};
}

wire::GameEventStatus StatusOf(const Call& call, Competition competition)
{
    const auto round = RunningRound(call, competition);
    // The game checks the level itself for the others, but shows friendly fun points after every win while it runs.
    const bool running = round && (competition != Competition::FriendlyFun || IsEligible(call.caller, competition));
    return {
        .running = running, .finished = !round, .endTime = ToTimeData(running ? round->endsAt - call.now : Duration{})};
}

/// Only to those who took part, and only for a while.
bool HasResultToShow(const Call& call, Competition competition, const wire::GameEventStatus& status)
{
    if (!status.finished || !IsEligible(call.caller, competition)) {
        return false;
    }
    const auto entry = call.store.rounds.LatestEntry(call.caller.id, competition);
    return entry && call.now < entry->round.endsAt + call.config.limits.resultsShownFor;
}

void AddCompetitions(const Call& call, wire::ServerSnapshot& snapshot)
{
    const auto describe = [&](Competition competition, auto& status, bool& showResult) {
        status = StatusOf(call, competition);
        showResult = HasResultToShow(call, competition, *status);
    };
    describe(Competition::StarClash, snapshot.starClashStatus, snapshot.shouldDisplayStarClashFinished);
    describe(Competition::FriendlyFun, snapshot.friendlyFunStatus, snapshot.shouldDisplayFriendlyFunFinished);
    describe(Competition::TeamChest, snapshot.teamChestStatus, snapshot.shouldDisplayTeamChestFinished);
}

void AddTrial(const Call& call, wire::ServerSnapshot& snapshot)
{
    const bool inTrial = !snapshot.user->heavenTrialGroupID.IsNullOrEmpty();
    const auto trial = inTrial ? RunningEntry(call, call.caller, Competition::HeavenTrial) : std::nullopt;
    snapshot.heavenTrialRankingPosition = trial ? call.store.rounds.Position(*trial) : 0;
    snapshot.heavenTrialEndsText = trial ? TimeLeftText(trial->round.endsAt - call.now) : "";
}

} // namespace

wire::ServerSnapshot Snapshot(Call& call)
{
    wire::ServerSnapshot snapshot{
        .serverVersion = call.config.newestGameVersion,
        .user = OwnUserView(call),
        .movesVersion = call.config.moves.version,
        .hasHelpRewards = call.store.help.HasUnclaimedGifts(call.caller.id),
    };
    AddCompetitions(call, snapshot);
    AddTrial(call, snapshot);
    for (const auto& [id, type] : call.store.rounds.PendingRewards(call.caller.id)) {
        snapshot.pendingRewards.push_back({.id = std::to_string(id), .rewardType = type, .userID = call.caller.userId});
    }
    return snapshot;
}

} // namespace server
