/*
 * Carries HTTP requests on one worker thread and hands their replies back to the main thread. Send
 * puts a job in `queued`; the worker moves it to `running`, drives it through curl hop by hop, and
 * moves it to `finished`; Poll then takes it to `delivering` and runs its callback. Callbacks run
 * only inside Poll, so a reply waits until the main thread calls it.
 */
#include "platform/net/HttpClient.h"

#include "platform/FatalError.h"
#include "platform/net/Transfer.h"

#include <algorithm>
#include <list>
#include <mutex>
#include <thread>
#include <utility>

namespace platform {
namespace {

constexpr int IDLE_WAIT_MILLISECONDS = 10'000;
constexpr long CONNECTIONS_PER_HOST = 8;

using MultiHandle = std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)>;

MultiHandle MakeMultiHandle()
{
    // A static runs its initialiser once, even when threads race, so later clients reuse the first
    // result.
    static const CURLcode STARTED = curl_global_init(CURL_GLOBAL_DEFAULT);
    MultiHandle multi(STARTED == CURLE_OK ? curl_multi_init() : nullptr, curl_multi_cleanup);
    if (!multi) {
        throw FatalError("Cannot start the network library. Reinstall libcurl.");
    }
    curl_multi_setopt(multi.get(), CURLMOPT_MAX_HOST_CONNECTIONS, CONNECTIONS_PER_HOST);
    return multi;
}

/// Transfers run on a thread of their own, so that no handshake holds up a frame and a paused game's last request
/// still goes out. A job is spliced from list to list, so its callback is touched only by the main thread.
class HttpClient final : public Http {
public:
    explicit HttpClient(std::filesystem::path caFile) : caFile(std::move(caFile)) {}

    // Jobs not yet delivered are dropped without their callbacks. The wakeup cuts short a wait of
    // up to ten seconds, and the join must come before the loop because `running` is the worker's
    // until then. Handles leave the multi handle before the lists free them.
    ~HttpClient() override
    {
        worker.request_stop();
        curl_multi_wakeup(multi.get());
        worker.join();
        for (const Job& job : running) {
            curl_multi_remove_handle(multi.get(), job.transfer.Handle());
        }
    }

    void Send(HttpRequest request, HttpCallback callback) override
    {
        const std::scoped_lock lock(mutex);
        queued.push_back({Transfer(std::move(request), caFile), std::move(callback)});
        ++pending;
        curl_multi_wakeup(multi.get());
    }

    void Poll() override
    {
        {
            const std::scoped_lock lock(mutex);
            delivering.splice(delivering.end(), finished);
        }
        while (!delivering.empty()) {
            // The job leaves the list and the count before its callback runs, and no lock is held,
            // so a callback may call Send again.
            const Job job = std::move(delivering.front());
            delivering.pop_front();
            --pending;
            if (job.callback) {
                job.callback(job.transfer.Response());
            }
        }
    }

    std::size_t Pending() const override { return pending; }

private:
    struct Job {
        Transfer transfer;
        HttpCallback callback;
    };
    using Jobs = std::list<Job>;

    void Work(const std::stop_token& stop)
    {
        while (!stop.stop_requested()) {
            StartQueued();
            int stillRunning = 0;
            curl_multi_perform(multi.get(), &stillRunning);
            CollectEnded();
            curl_multi_poll(multi.get(), nullptr, 0, IDLE_WAIT_MILLISECONDS, nullptr);
        }
    }

    void StartQueued()
    {
        Jobs fresh;
        {
            const std::scoped_lock lock(mutex);
            fresh.swap(queued);
        }
        while (!fresh.empty()) {
            // Splicing keeps the job at the same address, which matters because Prepare gives curl
            // a pointer to the Transfer.
            running.splice(running.begin(), fresh, fresh.begin());
            StartHop(running.begin());
        }
    }

    void StartHop(Jobs::iterator job)
    {
        if (job->transfer.Prepare()) {
            if (curl_multi_add_handle(multi.get(), job->transfer.Handle()) == CURLM_OK) {
                return;
            }
            // Finish does not resend after CURLE_FAILED_INIT, so its answer is false and the job
            // can be retired.
            job->transfer.Finish(CURLE_FAILED_INIT);
        }
        Retire(job);
    }

    void CollectEnded()
    {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &left)) {
            // Removing the handle invalidates the message, so both values are copied out first.
            CURL* handle = message->easy_handle;
            const CURLcode result = message->data.result;
            curl_multi_remove_handle(multi.get(), handle);
            const auto job = std::ranges::find(running, handle, [](const Job& each) { return each.transfer.Handle(); });
            if (job->transfer.Finish(result)) {
                StartHop(job);
            } else {
                Retire(job);
            }
        }
    }

    void Retire(Jobs::iterator job)
    {
        const std::scoped_lock lock(mutex);
        finished.splice(finished.end(), running, job);
    }

    std::filesystem::path caFile;
    MultiHandle multi = MakeMultiHandle();
    std::size_t pending = 0;
    /// Guards `queued` and `finished`. `running` belongs to the worker, and `delivering` to the main thread.
    std::mutex mutex;
    Jobs queued;
    Jobs running;
    Jobs finished;
    Jobs delivering;
    // Declared last, so the thread starts once everything that Work uses exists.
    std::jthread worker{[this](const std::stop_token& stop) { Work(stop); }};
};

} // namespace

std::unique_ptr<Http> MakeHttpClient(const std::filesystem::path& caFile)
{
    return std::make_unique<HttpClient>(caFile);
}

} // namespace platform
