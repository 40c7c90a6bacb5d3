#include "server/storage/Database.h"

#include "server/storage/Migrations.h"
#include "server/storage/Store.h"

#include <fmt/format.h>

#include <numeric>
#include <random>

namespace server {
namespace {

constexpr std::size_t MOST_WRITES_PER_COMMIT = 256;
constexpr std::size_t WRITES_PER_CHECKPOINT = 256;
constexpr std::uintmax_t LARGEST_JOURNAL_BYTES = 128 * 1024 * 1024;
/// Enough that each waits for the others' flushes to disk, rather than for a turn, and that writes waiting for a row
/// that many share leave threads for the others.
constexpr int POSTGRESQL_WRITERS = 16;
/// A job that loses to others this often fails: the database is too busy for it.
constexpr int MOST_ATTEMPTS = 50;

template <class Action>
std::exception_ptr FailureOf(const Action& action)
{
    try {
        action();
        return nullptr;
    } catch (...) {
        return std::current_exception();
    }
}

bool IsDatabaseError(const std::exception_ptr& failure, bool (DatabaseError::*test)() const)
{
    try {
        if (failure) {
            std::rethrow_exception(failure);
        }
    } catch (const DatabaseError& error) {
        return (error.*test)();
    } catch (...) {
    }
    return false;
}

bool IsConflict(const std::exception_ptr& failure)
{
    return IsDatabaseError(failure, &DatabaseError::IsConflict);
}

bool IsLostConnection(const std::exception_ptr& failure)
{
    return IsDatabaseError(failure, &DatabaseError::IsLostConnection);
}

enum class Changes { Some, None };

template <class Action>
std::exception_ptr InTransaction(Connection& connection, const std::string& begin, const Action& action,
                                 Changes changes = Changes::Some)
{
    auto failure = FailureOf([&] {
        connection.Reconnect();
        connection.Begin(begin);
        action();
        if (changes == Changes::None) {
            connection.EndReading();
        } else {
            connection.Run("COMMIT");
        }
    });
    if (failure) {
        connection.Abandon();
    }
    return failure;
}

/// Each statement outside a transaction commits by itself, and a failed one leaves nothing to undo.
template <class Action>
std::exception_ptr OnItsOwn(Connection& connection, const Action& action)
{
    return FailureOf([&] {
        connection.Reconnect();
        action();
    });
}

/// Answers what the job's work threw if the rest went well, or what failed the transaction; `refusal` is only the
/// former.
std::exception_ptr InSharedTransaction(Connection& connection, const Database::Job& job, Store& store,
                                       std::exception_ptr& refusal)
{
    auto outcome = FailureOf([&] {
        connection.Reconnect();
        // The beginning goes with the job's first statement, and the end is one round trip.
        connection.Begin("BEGIN ISOLATION LEVEL READ COMMITTED");
        refusal = FailureOf([&] { job.work(store); });
        if (IsConflict(refusal)) {
            std::rethrow_exception(refusal);
        }
        connection.RunScript(refusal ? "ROLLBACK" : "COMMIT");
    });
    if (outcome) {
        connection.Abandon();
    }
    return outcome ? outcome : refusal;
}

/// Undoes what a failed job changed, but keeps the transaction.
std::exception_ptr InSavepoint(Connection& connection, const Database::Job& job)
{
    Store store{connection};
    connection.Run("SAVEPOINT job");
    auto failure = FailureOf([&] { job.work(store); });
    if (failure) {
        connection.Run("ROLLBACK TO job");
    }
    connection.Run("RELEASE job");
    return failure;
}

/// The writers' come first, then the checkpointer's on SQLite, then the readers'.
std::vector<std::unique_ptr<Connection>> OpenConnections(const StorageSettings& settings, int writerCount)
{
    const bool sqlite = settings.engine == Engine::Sqlite;
    try {
        Migrate(*Connect(settings, Connection::Mode::Write));
        std::vector<std::unique_ptr<Connection>> connections;
        std::generate_n(std::back_inserter(connections), writerCount + (sqlite ? 1 : 0),
                        [&] { return Connect(settings, Connection::Mode::Write); });
        std::generate_n(std::back_inserter(connections), settings.Readers(),
                        [&] { return Connect(settings, Connection::Mode::Read); });
        return connections;
    } catch (const std::exception& error) {
        // PostgreSQL's settings can hold a password, so they are left out.
        throw std::runtime_error(
            sqlite ? fmt::format("cannot use the database {}: {}", settings.database.string(), error.what())
                   : fmt::format("cannot use the PostgreSQL database: {}", error.what()));
    }
}

} // namespace

Database::Database(const StorageSettings& settings) : journal(settings.database.string() + "-wal")
{
    const bool sqlite = settings.engine == Engine::Sqlite;
    const int writerCount = sqlite ? 1 : POSTGRESQL_WRITERS;
    auto connections = OpenConnections(settings, writerCount);
    auto next = connections.begin();
    for (int writer = 0; writer < writerCount; ++writer) {
        writers.emplace_back([this, sqlite, connection = std::move(*next++)] {
            sqlite ? RunWrites(*connection) : RunSharedWrites(*connection);
        });
    }
    if (sqlite) {
        checkpointer = std::jthread{[this, connection = std::move(*next++)] { RunCheckpoints(*connection); }};
    }
    for (; next != connections.end(); ++next) {
        readers.emplace_back([this, connection = std::move(*next)] { RunReads(*connection); });
    }
}

void Database::Stop()
{
    // The readers go first: they may still hand work to the writers.
    reads.Close();
    readers.clear();
    writes.Close();
    writers.clear();
    commits.Close();
    checkpointer = {};
}

void Database::Submit(WorkQueue<Job>& queue, Job& job)
{
    if (!queue.Push(job)) {
        job.done(std::make_exception_ptr(std::runtime_error("the server is stopping")));
    }
}

void Database::RunReads(Connection& connection)
{
    // PostgreSQL's default would let each statement see a different moment.
    const std::string begin =
        connection.Kind() == Engine::Sqlite ? "BEGIN" : "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY";
    Store store{connection};
    for (auto jobs = reads.Take(1); !jobs.empty(); jobs = reads.Take(1)) {
        const Job job = std::move(jobs.front());
        const auto read = [&] {
            const auto work = [&] { job.work(store); };
            return job.transaction ? InTransaction(connection, begin, work, Changes::None) : OnItsOwn(connection, work);
        };
        auto failure = read();
        // The connection had been closed while it waited, and has just been found out: a new one can read.
        if (IsLostConnection(failure)) {
            failure = read();
        }
        job.done(failure);
    }
}

void Database::RunWrites(Connection& connection)
{
    while (true) {
        const std::vector<Job> jobs = writes.Take(MOST_WRITES_PER_COMMIT);
        if (jobs.empty()) {
            return;
        }
        std::vector<std::exception_ptr> failures;
        const auto commitFailure = InTransaction(connection, "BEGIN IMMEDIATE", [&] {
            for (const Job& job : jobs) {
                failures.push_back(InSavepoint(connection, job));
            }
        });
        for (std::size_t index = 0; index < jobs.size(); ++index) {
            jobs[index].done(commitFailure ? commitFailure : failures[index]);
        }
        std::size_t committed = jobs.size();
        commits.Push(committed);
        TrimJournal(connection);
    }
}

/// Each statement sees what the others have committed, and waits for the rows that they still change, so counters that
/// many share take turns rather than fail. What a rule reads and then relies on is held by a lock that the rule takes.
void Database::RunSharedWrites(Connection& connection)
{
    Store store{connection};
    std::minstd_rand random{std::random_device{}()};
    for (auto jobs = writes.Take(1); !jobs.empty(); jobs = writes.Take(1)) {
        const Job job = std::move(jobs.front());
        std::exception_ptr outcome;
        bool reconnected = false;
        for (int attempt = 1; attempt <= MOST_ATTEMPTS; ++attempt) {
            std::exception_ptr refusal;
            if (job.transaction) {
                outcome = InSharedTransaction(connection, job, store, refusal);
            } else {
                // A statement whose answer was lost may have been kept, so only one that a conflict undid runs again.
                outcome = OnItsOwn(connection, [&] { job.work(store); });
            }
            // A job that found the connection closed never sent its commit, so it runs once more on a new one. A commit
            // that was sent and not answered may have been kept, and is never run again.
            if (IsLostConnection(refusal) && !std::exchange(reconnected, true)) {
                continue;
            }
            if (!IsConflict(outcome)) {
                break;
            }
            // Those that keep meeting each other step out of step.
            if (attempt > 2) {
                std::this_thread::sleep_for(std::chrono::microseconds{random() % (attempt * 200)});
            }
        }
        job.done(outcome);
    }
}

/// Copying the journal into the database means scattered writes and a slow flush. The writer still does it when the
/// journal is long, but finds little left to copy.
void Database::RunCheckpoints(Connection& connection)
{
    std::size_t backlog = 0;
    for (auto sizes = commits.Take(SIZE_MAX); !sizes.empty(); sizes = commits.Take(SIZE_MAX)) {
        backlog = std::accumulate(sizes.begin(), sizes.end(), backlog);
        if (backlog >= WRITES_PER_CHECKPOINT) {
            backlog = 0;
            FailureOf([&] { connection.Run("PRAGMA wal_checkpoint(PASSIVE)"); }); // The next one makes up for it.
        }
    }
}

/// SQLite starts its journal afresh only at a moment when nobody reads, which a busy server may never have.
void Database::TrimJournal(Connection& connection) const
{
    std::error_code error;
    if (const auto size = file_size(journal, error); !error && size > LARGEST_JOURNAL_BYTES) {
        FailureOf([&] { connection.Run("PRAGMA wal_checkpoint(TRUNCATE)"); }); // The next commit tries again.
    }
}

} // namespace server
