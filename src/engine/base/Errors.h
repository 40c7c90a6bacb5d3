#pragma once

#include <functional>
#include <string>

/// What becomes of an exception that leaves a hook, routine or callback: it is reported, and the frame goes on.
namespace Errors {

using Listener = std::function<void(const std::string& message)>;

/// Logs the message and tells the listeners.
void Report(const std::string& message);
/// Reports the exception being handled.
void ReportCurrentException();
/// For the crash reporter and for tests. Listeners last until the end of the run.
void Listen(Listener listener);

template <class Work>
void Guard(Work&& work)
{
    try {
        work();
    } catch (...) {
        ReportCurrentException();
    }
}

} // namespace Errors
