#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <vector>

namespace server {

template <class Item>
class WorkQueue {
public:
    /// Once the queue is closed, answers false and leaves the item with the caller.
    bool Push(Item& item)
    {
        {
            const std::lock_guard lock{mutex};
            if (closed) {
                return false;
            }
            items.push_back(std::move(item));
        }
        changed.notify_one();
        return true;
    }

    /// Waits for work. Yields none only when the queue is closed and empty.
    std::vector<Item> Take(std::size_t atMost)
    {
        std::unique_lock lock{mutex};
        changed.wait(lock, [this] { return closed || !items.empty(); });
        std::vector<Item> taken;
        for (; !items.empty() && taken.size() < atMost; items.pop_front()) {
            taken.push_back(std::move(items.front()));
        }
        return taken;
    }

    void Close()
    {
        const std::lock_guard lock{mutex};
        closed = true;
        changed.notify_all();
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Item> items;
    bool closed = false;
};

} // namespace server
