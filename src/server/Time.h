#pragma once

#include <chrono>
#include <functional>

namespace server {

using Duration = std::chrono::seconds;
using Time = std::chrono::sys_seconds;

/// Called from several threads.
using Clock = std::function<Time()>;

inline Time SystemTime()
{
    return std::chrono::floor<Duration>(std::chrono::system_clock::now());
}

} // namespace server
