#pragma once

#include "server/rules/Call.h"

#include <mutex>

// The life of a round, which is the same in all four competitions: schedule, groups, scores and prizes.
namespace server {

bool IsEligible(const Player& player, Competition competition);

std::optional<Round> RunningRound(const Call& call, Competition competition);
/// The same, from the round that started last, as the store gave it.
std::optional<Round> RunningRound(const Call& call, Competition competition, std::optional<Round> latestStarted);

/// The player's part in the round that is running, if they have one.
std::optional<Entry> RunningEntry(const Call& call, const Player& player, Competition competition);
/// The entry, if its round is running.
std::optional<Entry> IfRunning(const Call& call, std::optional<Entry> entry);

/// The group in which the caller would land by entering now; none when they would open a new one.
std::optional<Group> GroupToJoin(const Call& call, const Round& round);

/// Entering twice changes nothing.
Entry Enter(const Call& call, const Round& round);

/// What one win adds, by competition.
using Scores = std::array<int, Outlook::COMPETITIONS>;

/// Adds to the caller's scores in the competitions that are running and open to them. A first score enters them.
/// `known` holds the latest rounds and the caller's entries as `RoundStore::Latest` read them, and learns what this
/// stores.
void Contribute(const Call& call, Outlook& known, const Scores& scores);

/// Pays the prizes of every round that has ended, however long ago, and marks it settled in the same transaction.
void SettleDueRounds(Store& store, Time now);

/// Knows, for one process, until when no round can be due, so that most requests need not ask the database: until the
/// first end of the rounds stored unsettled and of those that the schedules may still start, which are all that another
/// process can add. Called from several threads.
class SettlementWatch {
public:
    explicit SettlementWatch(const Config& config) : config(config) {}

    /// Whether a round has ended and is not settled. Asks the store only when one may have.
    bool AnyDue(RoundStore& rounds, Time now);

private:
    const Config& config;
    std::mutex mutex;
    Time checkedAt;
    Time quietUntil;
};

} // namespace server
