/*
 * Sends each message to the sink, or to standard error if there is none and the level is high
 * enough. One mutex guards both the level and the sink, and it is held while the sink runs.
 */
#include "platform/Log.h"

#include <array>
#include <cstdio>
#include <mutex>
#include <string>

namespace platform {
namespace {

// Indexed by LogLevel, so the order must match the enum.
constexpr std::array LEVEL_NAMES{"debug", "info", "warning", "error"};

struct LogState {
    /// Recursive, since a sink may log.
    std::recursive_mutex mutex;
    LogLevel level = LogLevel::Warning;
    LogSink sink;
};

LogState& State()
{
    // Made on first use, so static constructors elsewhere can log.
    static LogState state;
    return state;
}

} // namespace

void WriteLog(LogLevel level, std::string_view message)
{
    const std::scoped_lock lock(State().mutex);
    if (State().sink) {
        State().sink(level, message);
    } else if (level >= State().level) {
        // Not fmt::print, which throws when standard error is closed.
        const std::string line = fmt::format("{}: {}\n", LEVEL_NAMES.at(static_cast<std::size_t>(level)), message);
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
}

void SetLogLevel(LogLevel level)
{
    const std::scoped_lock lock(State().mutex);
    State().level = level;
}

LogSink SetLogSink(LogSink sink)
{
    const std::scoped_lock lock(State().mutex);
    return std::exchange(State().sink, std::move(sink));
}

} // namespace platform
