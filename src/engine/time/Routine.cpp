/*
 * Runs coroutines in steps across frames. Start runs a routine at once up to its first wait;
 * Suspend then records where it stopped and what it waits for, and ResumeAll or ResumeAtEndOfFrame
 * continues it when that is due. `current` tells Suspend which routine is running, so a Wait may
 * only be awaited inside Resume. Stopping merely sets a flag, and ResumeAll frees stopped routines
 * after its loop.
 */
#include "engine/base/Errors.h"
#include "engine/time/RoutineState.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr double TOLERANCE = 1e-6;

/// A stopped routine stays here until the end of the step, because it may be somewhere on the call stack.
std::vector<std::unique_ptr<RoutineState>> routines;
RoutineState* current = nullptr;

} // namespace

Wait Wait::NextFrame()
{
    return {};
}

Wait Wait::Seconds(double seconds)
{
    Wait wait;
    // The tolerance keeps rounding in the clock from costing an extra frame: a wait of 0.5 begun
    // at 2.0 is due from 2.499999.
    wait.wakeTime = Time::Now() + seconds - TOLERANCE;
    return wait;
}

Wait Wait::Until(std::function<bool()> condition)
{
    Wait wait;
    wait.condition = std::move(condition);
    return wait;
}

Wait Wait::EndOfFrame()
{
    Wait wait;
    wait.endOfFrame = true;
    return wait;
}

void Wait::await_suspend(std::coroutine_handle<> routine)
{
    RoutineState::Suspend(routine, *this);
}

Routine::~Routine()
{
    // A moved-from routine holds null. Destroying a frame also destroys the awaited routines that
    // live in it.
    if (coroutine) {
        coroutine.destroy();
    }
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> caller) const
{
    // Returning the handle starts the awaited routine immediately, within the same Resume. When it
    // ends, its final suspend passes control back to this caller.
    coroutine.promise().caller = caller;
    return coroutine;
}

void Routine::await_resume() const
{
    // An exception that ended the awaited routine continues in the one awaiting it.
    if (coroutine.promise().error) {
        std::rethrow_exception(coroutine.promise().error);
    }
}

RoutineHandle::RoutineHandle(RoutineState& state) : state(state) {}

bool RoutineHandle::IsRunning() const
{
    return state && state->IsRunning();
}

void RoutineHandle::Stop() const
{
    if (state) {
        state->Stop();
    }
}

Wait RoutineHandle::operator co_await() const
{
    // The condition keeps its own copy of the handle. A dead handle is not running, so awaiting it
    // does not suspend.
    return Wait::Until([handle = *this] { return !handle.IsRunning(); });
}

int CountRoutines()
{
    return static_cast<int>(std::ranges::count_if(routines, &RoutineState::IsRunning));
}

RoutineState::RoutineState(const Object* owner, Routine routine)
    : owner(owner->GetLife()), root(std::move(routine)), resumePoint(root.coroutine)
{}

RoutineState& RoutineState::Start(const Object* owner, Routine routine)
{
    // The state lives on the heap, so this reference holds even if the routine starts others and
    // the vector grows.
    RoutineState& state = *routines.emplace_back(std::make_unique<RoutineState>(owner, std::move(routine)));
    state.Resume();
    return state;
}

void RoutineState::ResumeAll()
{
    // NOLINTNEXTLINE(modernize-loop-convert): a routine may start others, which wait for the next frame.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        RoutineState& routine = *routines[i];
        try {
            if (routine.IsDue()) {
                routine.Resume();
            }
        } catch (...) {
            // A condition that throws ends its own routine only; the loop goes on with the rest.
            routine.Stop();
            Errors::ReportCurrentException();
        }
    }
    std::erase_if(routines, [](const auto& routine) { return !routine->IsRunning(); });
}

void RoutineState::ResumeAtEndOfFrame()
{
    // NOLINTNEXTLINE(modernize-loop-convert): as above.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        // No frame check here, unlike IsDue: a routine that began this wait during the frame
        // continues in the same frame.
        if (RoutineState& routine = *routines[i]; routine.IsRunning() && routine.wait.endOfFrame) {
            routine.Resume();
        }
    }
}

void RoutineState::StopAllOf(const Object* owner)
{
    for (const auto& routine : routines) {
        if (routine->owner == owner->GetLife()) {
            // Only marks them, so a routine may cause its own owner's routines to stop while it
            // runs.
            routine->Stop();
        }
    }
}

void RoutineState::FreeAll()
{
    // Destroys the coroutine frames at once, so it must not be called from inside a routine.
    routines.clear();
}

void RoutineState::Suspend(std::coroutine_handle<> at, Wait wait)
{
    // `at` is the innermost coroutine, which may be one that the root awaits; resuming the root
    // instead would skip past it.
    current->resumePoint = at;
    current->wait = std::move(wait);
    current->suspendedInFrame = Time::Frame();
}

bool RoutineState::IsDue() const
{
    // The condition comes last, so it is not called for a stopped routine, a dead owner or a
    // second time in the frame of the wait. A wait begun in frame 10 is due in frame 11 at the
    // earliest.
    return IsRunning() && !wait.endOfFrame && Time::Frame() > suspendedInFrame && Time::Now() >= wait.wakeTime &&
           (!wait.condition || wait.condition());
}

void RoutineState::Resume()
{
    // A routine may start another while it runs, so the outer one is put back afterwards;
    // otherwise its next wait would be recorded in the wrong state.
    RoutineState* outer = std::exchange(current, this);
    resumePoint.resume();
    current = outer;
    if (root.coroutine.done()) {
        Stop();
        // Nothing awaits the root, so an exception that reached it is rethrown here, inside the
        // guard.
        Errors::Guard([this] { root.await_resume(); });
    }
}
