#pragma once

#include <functional>
#include <span>
#include <string>

/// What came of one job.
struct JobResult {
    bool succeeded = false;
    /// What the job returned or, if it threw or crashed, why it failed.
    std::string text;
};

/// Runs every job in a process of its own, since a process has room for one engine, and shows the progress on stderr.
/// `finished` is called in this process, in the order in which they end. The process must have no other threads.
void RunInWorkers(std::span<const int> jobs, int workerCount, const std::function<std::string(int job)>& run,
                  const std::function<void(int job, const JobResult&)>& finished);
/// The processor time of all workers that have ended.
double WorkerSeconds();
