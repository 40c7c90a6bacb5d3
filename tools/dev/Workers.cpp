/*
 * Runs each job in a forked child and brings its text back through a temporary file that parent
 * and child both hold open. The parent forks up to the limit, waits for a child to end, reports
 * its result and then fills the free place. Whether a job succeeded travels as the exit status,
 * and its message as the text.
 */
#include "Workers.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <system_error>

namespace {

/// Without a terminal, progress gets a line of its own this many times.
constexpr std::size_t PROGRESS_LINES = 20;

struct Worker {
    int job;
    /// Takes the worker's answer. Unlike a pipe it never fills up.
    std::shared_ptr<std::FILE> answer;
};

// Reads errno, so it must be called before anything else can change it.
[[noreturn]] void Fail(const char* action)
{
    throw std::system_error(errno, std::generic_category(), action);
}

// The child's whole life. It must not return, or the child would go on with the parent's loop and
// start workers itself.
[[noreturn]] void Work(const Worker& worker, const std::function<std::string(int)>& run)
{
    int status = EXIT_SUCCESS;
    try {
        std::fputs(run(worker.job).c_str(), worker.answer.get());
    } catch (const std::exception& error) {
        std::fputs(error.what(), worker.answer.get());
        status = EXIT_FAILURE;
    }
    std::fflush(worker.answer.get());
    // Leaves without running exit handlers or flushing the stdio buffers copied from the parent,
    // whose text would then appear twice. That is why the answer is flushed by hand first.
    _exit(status);
}

std::pair<pid_t, Worker> Start(int job, const std::function<std::string(int)>& run)
{
    std::FILE* file = std::tmpfile();
    if (!file) {
        Fail("Cannot make a temporary file");
    }
    // Opened before the fork, so both processes share one file position. The child leaves it at
    // the end of its text, and ResultOf has to rewind.
    const Worker worker{job, {file, [](std::FILE* open) { std::fclose(open); }}};
    const pid_t process = fork();
    if (process < 0) {
        Fail("Cannot start a worker");
    }
    if (process == 0) {
        Work(worker, run);
    }
    return {process, worker};
}

JobResult ResultOf(const Worker& worker, int status)
{
    // A killed worker has no exit status, and its text may never have left its buffer, so the file
    // is not read.
    if (WIFSIGNALED(status)) {
        return {false, fmt::format("The worker died of signal {}", WTERMSIG(status))};
    }
    JobResult result{.succeeded = WEXITSTATUS(status) == EXIT_SUCCESS};
    std::rewind(worker.answer.get());
    for (int letter = 0; (letter = std::fgetc(worker.answer.get())) != EOF;) {
        result.text += static_cast<char>(letter);
    }
    return result;
}

void ShowProgress(std::size_t done, std::size_t total)
{
    if (isatty(STDERR_FILENO)) {
        fmt::print(stderr, "{} of {}{}", done, total, done == total ? '\n' : '\r');
    } else if (done * PROGRESS_LINES / total != (done - 1) * PROGRESS_LINES / total) {
        fmt::print(stderr, "{} of {}\n", done, total);
    }
}

double SecondsOf(const timeval& time)
{
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

} // namespace

void RunInWorkers(std::span<const int> jobs, int workerCount, const std::function<std::string(int job)>& run,
                  const std::function<void(int job, const JobResult&)>& finished)
{
    std::map<pid_t, Worker> running;
    for (std::size_t started = 0, done = 0; done < jobs.size();) {
        while (started < jobs.size() && std::ssize(running) < workerCount) {
            running.insert(Start(jobs[started++], run));
        }
        int status = 0;
        const pid_t process = wait(&status);
        // An interrupted wait gives -1, which matches no worker below, so the loop simply waits
        // again.
        if (process < 0 && errno != EINTR) {
            Fail("Cannot wait for the workers");
        }
        if (const auto worker = running.extract(process)) {
            finished(worker.mapped().job, ResultOf(worker.mapped(), status));
            ShowProgress(++done, jobs.size());
        }
    }
}

double WorkerSeconds()
{
    // Counts only children that have been waited for, so the figure is complete once RunInWorkers
    // has returned.
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return SecondsOf(usage.ru_utime) + SecondsOf(usage.ru_stime);
}
