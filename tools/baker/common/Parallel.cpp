/*
 * Threads take indices from one shared counter until it reaches `count`, so a slow item does not
 * hold up the rest, and a failed one does not stop them.
 */
#include "baker/common/Parallel.h"

#include "baker/common/BakeError.h"

#include <fmt/format.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace baker {

void InParallel(size_t count, const std::function<void(size_t)>& work)
{
    std::atomic<size_t> next = 0;
    std::mutex failuresMutex;
    // A set merges equal messages and sorts them, whatever order the threads failed in.
    std::set<std::string> failures;
    const auto drain = [&] {
        for (size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (const std::exception& error) {
                const std::scoped_lock lock(failuresMutex);
                failures.insert(error.what());
            }
        }
    };

    // hardware_concurrency may answer 0 when it does not know.
    std::vector<std::jthread> threads(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& thread : threads) {
        thread = std::jthread(drain);
    }
    // Destroying a jthread joins it, so from here `failures` can be read without the lock.
    threads.clear();
    if (!failures.empty()) {
        throw BakeError(fmt::format("{}", fmt::join(failures, "\n")));
    }
}

} // namespace baker
