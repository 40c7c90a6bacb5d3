/*
 * Gathers the state that the game shows of the caller into one answer. A single store query yields
 * the outlook, and the helpers derive everything about rounds from that outlook and from call.now,
 * so the flags, times and positions agree with each other. Three competitions get a status and a
 * flag for their results, while the trial gets a position and a text.
 */
#include "server/rules/Snapshot.h"

#include "server/rules/Rounds.h"
#include "server/rules/Texts.h"
#include "server/rules/Views.h"

namespace server {
namespace {

// Hours are not cut at a day: 49 and a half hours become 49, 30, 0. The parts carry no sign, so
// the duration must not be negative.
wire::TimeData ToTimeData(Duration duration)
{
    const std::chrono::hh_mm_ss time{duration};
    return {static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count())};
}

// The reference points into the outlook and lives no longer than that.
const std::optional<Entry>& LatestEntry(const Outlook& outlook, Competition competition)
{
    return outlook.latestEntries.at(static_cast<std::size_t>(competition));
}

wire::GameEventStatus StatusOf(const Call& call, const Outlook& outlook, Competition competition)
{
    const auto round = RunningRound(call, competition, outlook.latestStarted.at(static_cast<std::size_t>(competition)));
    // The game checks the level itself for the others, but shows friendly fun points after every win while it runs.
    const bool running = round && (competition != Competition::FriendlyFun || IsEligible(call.caller, competition));
    // Finished means that no round is on. A friendly fun round above the caller's level is
    // therefore neither running nor finished, and its time is zero.
    return {
        .running = running, .finished = !round, .endTime = ToTimeData(running ? round->endsAt - call.now : Duration{})};
}

/// Only to those who took part, and only for a while.
bool HasResultToShow(const Call& call, const Outlook& outlook, Competition competition,
                     const wire::GameEventStatus& status)
{
    // The next round hides the result of the last one as soon as it starts. Someone without a team
    // sees no chest result, even if they took part.
    if (!status.finished || !IsEligible(call.caller, competition)) {
        return false;
    }
    const auto& entry = LatestEntry(outlook, competition);
    // The time counts from the round's end, not from the caller's last visit. If results are shown
    // for a day, they are gone at exactly 24 hours.
    return entry && call.now < entry->round.endsAt + call.config.limits.resultsShownFor;
}

void AddCompetitions(const Call& call, const Outlook& outlook, wire::ServerSnapshot& snapshot)
{
    const auto describe = [&](Competition competition, auto& status, bool& showResult) {
        // The status must be stored first, as the next line reads it back.
        status = StatusOf(call, outlook, competition);
        showResult = HasResultToShow(call, outlook, competition, *status);
    };
    describe(Competition::StarClash, snapshot.starClashStatus, snapshot.shouldDisplayStarClashFinished);
    describe(Competition::FriendlyFun, snapshot.friendlyFunStatus, snapshot.shouldDisplayFriendlyFunFinished);
    describe(Competition::TeamChest, snapshot.teamChestStatus, snapshot.shouldDisplayTeamChestFinished);
}

void AddTrial(const Call& call, const Outlook& outlook, const std::optional<Entry>& trial,
              wire::ServerSnapshot& snapshot)
{
    // Without a running entry the position is 0 and the text empty.
    snapshot.heavenTrialRankingPosition = trial ? outlook.trialPosition : 0;
    snapshot.heavenTrialEndsText = trial ? TimeLeftText(trial->round.endsAt - call.now) : "";
}

} // namespace

/// All that it shows of the caller and the competitions comes from one query.
wire::ServerSnapshot Snapshot(Call& call)
{
    const Outlook outlook = AsCaller(call, call.store.rounds.OutlookOf(call.token, call.now));
    const auto trial = IfRunning(call, LatestEntry(outlook, Competition::HeavenTrial));
    wire::ServerSnapshot snapshot{
        .serverVersion = call.config.newestGameVersion,
        .user = OwnUserView(call, trial),
        .movesVersion = call.config.moves.version,
        .hasHelpRewards = outlook.hasUnclaimedGifts,
    };
    AddCompetitions(call, outlook, snapshot);
    AddTrial(call, outlook, trial, snapshot);
    for (const auto& [id, type] : outlook.pendingRewards) {
        snapshot.pendingRewards.push_back({.id = std::to_string(id), .rewardType = type, .userID = call.caller.userId});
    }
    return snapshot;
}

} // namespace server
