#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace server {

using Duration = std::chrono::seconds;
using Time = std::chrono::sys_seconds;

/// Called from several threads.
using Clock = std::function<Time()>;

inline Time SystemTime()
{
    return std::chrono::floor<Duration>(std::chrono::system_clock::now());
}

/// As "2026-12-30T04:31:07Z". gmtime would take a lock of the C library's that every thread would queue for.
std::string UtcText(Time time);

} // namespace server
