#pragma once

#include "engine/base/PerRun.h"

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <typeinfo>

/// Without its namespace.
std::string ClassName(const std::type_info& type);

namespace Logs {

/// The switch for every debug line of the game.
inline PerRun<bool> DEBUG;

/// Whether plain lines reach the console. Warnings and errors always do.
void SetEngineOutput(bool on);
void Write(std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    Write(fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args)
{
    if (DEBUG) {
        Info(format, std::forward<Args>(args)...);
    }
}

} // namespace Logs

/// Debug lines tagged with a class: `Log::Info(typeid(GamePool), "Loaded {}", count)`.
namespace Log {

std::string Tag(const std::type_info& classType);

template <class... Args>
void Info(const std::type_info& classType, fmt::format_string<Args...> format, Args&&... args)
{
    if (Logs::DEBUG) {
        Logs::Write(Tag(classType) + fmt::format(format, std::forward<Args>(args)...));
    }
}

template <class... Args>
void Error(const std::type_info& classType, fmt::format_string<Args...> format, Args&&... args)
{
    if (Logs::DEBUG) {
        Logs::Write("[Error] " + Tag(classType) + fmt::format(format, std::forward<Args>(args)...));
    }
}

} // namespace Log
