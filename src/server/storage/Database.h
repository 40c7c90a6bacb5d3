#pragma once

#include "server/storage/Connection.h"
#include "server/storage/WorkQueue.h"

#include <exception>
#include <functional>
#include <thread>

namespace server {

struct Store;

/// Runs all work on the stored data on threads of its own, so that no query holds up the network.
///
/// On SQLite, writes take turns on one thread, which is what makes every limit and claim safe: a job sees all that
/// came before it and nothing comes between its statements. Those that queue up meanwhile share one flush to disk.
///
/// On PostgreSQL, which other servers may share, several threads write, each job in a transaction of its own that sees
/// what others commit meanwhile. A job holds its caller's row, and a rule that relies on other rows staying as it read
/// them locks them first (the store's `Lock`). When two jobs lock each other out, or take the same new key, one runs
/// again from the start, so its work must change nothing outside the store that a second run would not put right.
class Database {
public:
    struct Job {
        /// When it throws, all that it changed is undone.
        std::function<void(Store&)> work;
        /// Always called, once: with null when the work succeeded and its changes are on disk. Must not throw.
        std::function<void(std::exception_ptr)> done;
        /// Whether the work's statements need one: when each stands by itself, PostgreSQL is spared BEGIN and COMMIT,
        /// which cost it as much as a short statement each.
        bool transaction = true;
    };

    /// Brings the database up to this server's schema first. Throws with a message for the operator.
    explicit Database(const StorageSettings& settings);
    ~Database() { Stop(); }

    /// The job sees one consistent state, and runs beside the writes and the other reads.
    void Read(Job job) { Submit(reads, job); }
    void Write(Job job) { Submit(writes, job); }

    /// Finishes the jobs that wait; later ones fail.
    void Stop();

private:
    static void Submit(WorkQueue<Job>& queue, Job& job);
    void RunReads(Connection& connection);
    void RunWrites(Connection& connection);
    void RunSharedWrites(Connection& connection);
    void RunCheckpoints(Connection& connection);
    void TrimJournal(Connection& connection) const;

    std::filesystem::path journal;
    WorkQueue<Job> reads;
    WorkQueue<Job> writes;
    WorkQueue<std::size_t> commits; ///< How many jobs each held.
    std::vector<std::jthread> readers;
    std::vector<std::jthread> writers;
    std::jthread checkpointer;
};

} // namespace server
