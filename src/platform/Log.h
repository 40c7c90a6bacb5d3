#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>
#include <utility>

namespace platform {

enum class LogLevel { Debug, Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Writes a line to standard error, or to the sink if there is one. Any thread may call it.
void WriteLog(LogLevel level, std::string_view message);
/// Lines below this level stay off standard error; at first that is everything below warnings. A sink sees them all.
void SetLogLevel(LogLevel level);
/// Sends every line to `sink`, or to standard error again if it is empty. Returns the sink that it replaces.
LogSink SetLogSink(LogSink sink);

template <typename... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args)
{
    WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args)
{
    WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args)
{
    WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace platform
