/*
 * Logs each reported message and hands it to the run's listeners, while a fatal error passes on to
 * the caller.
 */
#include "engine/base/Errors.h"

#include "engine/base/PerRun.h"
#include "platform/FatalError.h"
#include "platform/Log.h"

#include <vector>

namespace Errors {
namespace {

PerRun<std::vector<Listener>> listeners;

} // namespace

void Report(const std::string& message)
{
    platform::LogError("{}", message);
    // Walks a copy, because a listener may call `Listen` and reallocate the vector.
    for (const Listener& listener : std::vector(*listeners)) {
        listener(message);
    }
}

void ReportCurrentException()
{
    try {
        // Needs an exception in flight; without one this ends the program.
        throw;
    } catch (const platform::FatalError&) {
        throw;
    } catch (const std::exception& error) {
        Report(error.what());
    } catch (...) {
        Report("An unknown exception");
    }
}

void Listen(Listener listener)
{
    listeners->push_back(std::move(listener));
}

} // namespace Errors
