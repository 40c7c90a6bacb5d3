#include "server/storage/Database.h"

#include "server/storage/Migrations.h"
#include "server/storage/Store.h"

#include <fmt/format.h>

#include <numeric>

namespace server {
namespace {

constexpr std::size_t MOST_WRITES_PER_COMMIT = 256;
constexpr std::size_t WRITES_PER_CHECKPOINT = 256;
constexpr std::uintmax_t LARGEST_JOURNAL_BYTES = 128 * 1024 * 1024;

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

template <class Action>
std::exception_ptr InTransaction(Connection& connection, std::string_view begin, const Action& action)
{
    auto failure = FailureOf([&] {
        connection.Run(begin);
        action();
        connection.Run("COMMIT");
    });
    if (failure) {
        connection.Abandon();
    }
    return failure;
}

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

/// The writer's comes first, then the checkpointer's.
std::vector<std::unique_ptr<Connection>> OpenConnections(const std::filesystem::path& file, int readerCount)
{
    try {
        std::vector<std::unique_ptr<Connection>> connections;
        Migrate(*connections.emplace_back(std::make_unique<Connection>(file, Connection::Mode::Write)));
        connections.push_back(std::make_unique<Connection>(file, Connection::Mode::Write));
        std::generate_n(std::back_inserter(connections), readerCount,
                        [&] { return std::make_unique<Connection>(file, Connection::Mode::Read); });
        return connections;
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("cannot use the database {}: {}", file.string(), error.what()));
    }
}

} // namespace

Database::Database(const std::filesystem::path& file, int readerCount) : journal(file.string() + "-wal")
{
    auto connections = OpenConnections(file, readerCount);
    writer = std::jthread{[this, connection = std::move(connections[0])] { RunWrites(*connection); }};
    checkpointer = std::jthread{[this, connection = std::move(connections[1])] { RunCheckpoints(*connection); }};
    for (auto& reader : std::span{connections}.subspan(2)) {
        readers.emplace_back([this, connection = std::move(reader)] { RunReads(*connection); });
    }
}

void Database::Stop()
{
    // The readers go first: they may still hand work to the writer.
    reads.Close();
    readers.clear();
    writes.Close();
    writer = {};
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
    Store store{connection};
    for (auto jobs = reads.Take(1); !jobs.empty(); jobs = reads.Take(1)) {
        const Job job = std::move(jobs.front());
        job.done(InTransaction(connection, "BEGIN", [&] { job.work(store); }));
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
