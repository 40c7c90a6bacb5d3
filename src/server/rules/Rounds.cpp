#include "server/rules/Rounds.h"

#include "online/packets/CompetitionRules.h"

#include <limits>
#include <numeric>
#include <random>

namespace server {
namespace {

using Backend::PendingRewardType;

/// The trial leaves out the levels that teach, and the last ones, whose records may still be on their way when a
/// player joins and would pass for stages.
constexpr int FIRST_TRIAL_LEVEL = 51;
constexpr int TRIAL_LEVEL_CHOICE = 500;
/// A request that began before a round's end may store the round after it.
constexpr Duration LONGEST_REQUEST{60};
constexpr Competition COMPETITIONS[] = {Competition::StarClash, Competition::FriendlyFun, Competition::TeamChest,
                                        Competition::HeavenTrial};

std::string DrawTrialLevels(const Round& season)
{
    std::vector<int> levels(TRIAL_LEVEL_CHOICE);
    std::iota(levels.begin(), levels.end(), FIRST_TRIAL_LEVEL);
    std::ranges::shuffle(levels, std::mt19937_64(season.startsAt.time_since_epoch().count()));
    levels.resize(std::min(season.target, TRIAL_LEVEL_CHOICE));
    return fmt::format("{}", fmt::join(levels, ","));
}

bool IsRunning(const Round& round, Time now)
{
    return !round.settled && now < round.endsAt;
}

Id GroupTeam(const Call& call, const Round& round)
{
    return round.competition == Competition::TeamChest ? call.caller.teamId : 0;
}

/// Only the friendly fun's and the chest's answers and prizes count a group's score. The others' groups are left as
/// they are, as every score of their members would wait for the group's row.
int GroupGain(Competition competition, int score)
{
    return competition == Competition::FriendlyFun || competition == Competition::TeamChest ? score : 0;
}

/// The chest's group is the team, however many it has.
int GroupSize(const Call& call, const Round& round)
{
    return round.competition == Competition::TeamChest ? std::numeric_limits<int>::max()
                                                       : call.config.Of(round.competition).groupSize;
}

void PayTeamChest(RoundStore& rounds, const Entry& entry)
{
    for (const auto& [player, stars] : rounds.Standings(entry.groupId)) {
        if (stars >= Backend::Limits::TEAM_CHEST_OWN_STARS) {
            rounds.AddReward(player.id, entry.round.id, PendingRewardType::TEAM_CHEST);
        }
    }
}

/// Enters the caller into the round with a first score.
Entry Join(const Call& call, Round round, int score)
{
    RoundStore& rounds = call.store.rounds;
    if (round.id == 0) {
        round.levels = round.competition == Competition::HeavenTrial ? DrawTrialLevels(round) : "";
        round.id = rounds.Create(round);
    } else {
        // Those who enter at once take turns, so that each finds the group that the last one filled or opened.
        rounds.Lock(round.id);
    }
    const Id groupId = rounds.Join(call.caller.id, round, GroupTeam(call, round), GroupSize(call, round), score,
                                   GroupGain(round.competition, score));
    return {round, groupId};
}

void AddAll(const Call& call, std::vector<Addition>& additions)
{
    call.store.rounds.AddScores(call.caller.id, additions);
    additions.clear();
}

/// Keeps the score for the caller's running entry, to be added with the others of the win, or enters them with it.
/// What was kept is added first, so that the groups are still taken in the order of the additions.
Entry Add(const Call& call, const Round& round, const std::optional<Entry>& running, int score,
          std::vector<Addition>& additions)
{
    if (running) {
        additions.push_back({*running, score, GroupGain(round.competition, score)});
        return *running;
    }
    AddAll(call, additions);
    return Join(call, round, score);
}

/// The chest opens at the moment when the goal is met, and takes no stars after that.
std::optional<Entry> FillTeamChest(const Call& call, const Round& round, const std::optional<Entry>& running, int stars,
                                   std::vector<Addition>& additions)
{
    // The members' stars go in one at a time, so that the one that meets the goal is known.
    call.store.teams.Lock(call.caller.teamId);
    const auto group = GroupToJoin(call, round);
    const int before = group ? group->score : 0;
    if (before >= round.target) {
        return std::nullopt;
    }
    const Entry entry = Add(call, round, running, stars, additions);
    if (stars >= round.target - before) {
        AddAll(call, additions);
        PayTeamChest(call.store.rounds, entry);
    }
    return entry;
}

std::optional<PendingRewardType> Prize(const Round& round, const Group& group, int position)
{
    using enum PendingRewardType;
    if (round.competition != Competition::FriendlyFun) {
        return Backend::PrizeForPosition(position);
    }
    static constexpr std::optional<PendingRewardType> GIFTS[] = {std::nullopt, FRIENDLY_FUN_1, FRIENDLY_FUN_2,
                                                                 FRIENDLY_FUN_3};
    return GIFTS[Backend::FriendlyFunGiftsReached(group.score, round.target)];
}

void PayGroup(RoundStore& rounds, const Round& round, const Group& group)
{
    for (int position = 1; const auto& [player, score] : rounds.Standings(group.id)) {
        if (const auto prize = Prize(round, group, position++); prize && score > 0) {
            rounds.AddReward(player.id, round.id, *prize);
        }
    }
}

/// The first end of one of the schedule's rounds after the moment.
Time NextEnd(const Schedule& schedule, Time after)
{
    const Schedule ends{.start = schedule.start + schedule.lasts, .every = schedule.every};
    return ends.LatestStart(after) + schedule.every;
}

} // namespace

bool IsEligible(const Player& player, Competition competition)
{
    using namespace Backend::Limits;
    switch (competition) {
    case Competition::StarClash: return player.level >= STAR_CLASH_LEVEL;
    case Competition::FriendlyFun: return player.level >= FRIENDLY_FUN_LEVEL;
    case Competition::TeamChest: return player.teamId != 0;
    case Competition::HeavenTrial: break;
    }
    return player.level >= HEAVEN_TRIAL_LEVEL;
}

std::optional<Round> RunningRound(const Call& call, Competition competition)
{
    return RunningRound(call, competition, call.store.rounds.LatestStarted(competition, call.now));
}

std::optional<Round> RunningRound(const Call& call, Competition competition, std::optional<Round> stored)
{
    if (stored && IsRunning(*stored, call.now)) {
        return stored;
    }
    const Config::Contest& contest = call.config.Of(competition);
    const Time start = contest.schedule.LatestStart(call.now);
    const Round planned{0, competition, start, start + contest.schedule.lasts, contest.target};
    // After a change of the schedule or a step back of the clock, the time may have been played already.
    const bool overlaps = stored && stored->endsAt > planned.startsAt;
    return IsRunning(planned, call.now) && !overlaps ? std::optional{planned} : std::nullopt;
}

std::optional<Entry> RunningEntry(const Call& call, const Player& player, Competition competition)
{
    return IfRunning(call, call.store.rounds.LatestEntry(player.id, competition));
}

std::optional<Entry> IfRunning(const Call& call, std::optional<Entry> entry)
{
    return entry && IsRunning(entry->round, call.now) ? entry : std::nullopt;
}

std::optional<Group> GroupToJoin(const Call& call, const Round& round)
{
    const auto group = call.store.rounds.NewestGroup(round.id, GroupTeam(call, round));
    return group && group->members >= GroupSize(call, round) ? std::nullopt : group;
}

Entry Enter(const Call& call, const Round& round)
{
    if (const auto entry = RunningEntry(call, call.caller, round.competition)) {
        return *entry;
    }
    return Join(call, round, 0);
}

void Contribute(const Call& call, Outlook& known, const Scores& scores)
{
    // A group's members wait for each other's row, so the groups are written last and together, and in one order by
    // every writer. The chest goes first, as it waits for the team.
    static constexpr Competition ORDER[] = {Competition::TeamChest, Competition::HeavenTrial, Competition::StarClash,
                                            Competition::FriendlyFun};
    std::vector<Addition> additions;
    for (const Competition competition : ORDER) {
        const auto index = static_cast<std::size_t>(competition);
        const int score = scores.at(index);
        const auto round = score > 0 && IsEligible(call.caller, competition)
                               ? RunningRound(call, competition, known.latestStarted.at(index))
                               : std::nullopt;
        if (!round) {
            continue;
        }
        const auto running = IfRunning(call, known.latestEntries.at(index));
        const auto entry = competition == Competition::TeamChest
                               ? FillTeamChest(call, *round, running, score, additions)
                               : Add(call, *round, running, score, additions);
        if (entry) {
            known.latestStarted.at(index) = entry->round;
            known.latestEntries.at(index) = entry;
        }
    }
    AddAll(call, additions);
}

void SettleDueRounds(Store& store, Time now)
{
    for (const Round& round : store.rounds.Due(now)) {
        // Marked before it pays: of two servers that settle it at once, the second waits for the round's row and then
        // pays nothing, rather than prizes by standings that a late score may have changed in between.
        if (!store.rounds.MarkSettled(round.id) || round.competition == Competition::TeamChest) {
            continue;
        }
        for (const Group& group : store.rounds.Groups(round.id)) {
            PayGroup(store.rounds, round, group);
        }
    }
}

bool SettlementWatch::AnyDue(RoundStore& rounds, Time now)
{
    {
        const std::lock_guard lock{mutex};
        // A clock that stepped back has left what was known behind.
        if (checkedAt <= now && now < quietUntil) {
            return false;
        }
    }
    const Time stored = rounds.EarliestUnsettledEnd();
    if (stored <= now) {
        return true;
    }
    Time quiet = stored;
    for (const Competition competition : COMPETITIONS) {
        quiet = std::min(quiet, NextEnd(config.Of(competition).schedule, now - LONGEST_REQUEST));
    }
    const std::lock_guard lock{mutex};
    checkedAt = now;
    quietUntil = quiet;
    return false;
}

} // namespace server
