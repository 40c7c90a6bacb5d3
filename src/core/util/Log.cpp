/*
 * Tags debug lines with a class name and hands finished lines to the platform's log.
 */
#include "core/util/Log.h"

#include "core/util/RegisterInstance.h"
#include "engine/base/Utf8.h"
#include "platform/Log.h"

#include <cxxabi.h>

#include <cstdlib>

std::string ClassName(const std::type_info& type)
{
    // The demangler allocates its result with malloc, so free has to release it. On failure it
    // returns null, and the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // Without a colon rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

void Logs::SetEngineOutput(bool on)
{
    platform::SetLogLevel(on ? platform::LogLevel::Debug : platform::LogLevel::Warning);
}

void Logs::Write(std::string_view line)
{
    platform::WriteLog(platform::LogLevel::Info, line);
}

std::string Log::Tag(const std::type_info& classType)
{
    return fmt::format("[{}] ", utf8::ToUpper(ClassName(classType)));
}

void LogSecondInstance(const std::type_info& classType)
{
    Log::Info(classType, "Instance of this class already exists! CRITICAL");
}
