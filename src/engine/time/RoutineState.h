#pragma once

#include "engine/time/Routine.h"

#include <cstdint>

/// Internal: a started routine, together with the routines that it is awaiting.
class RoutineState : public Object {
public:
    RoutineState(const Object* owner, Routine routine);

    static RoutineState& Start(const Object* owner, Routine routine);
    static void ResumeAll();
    static void ResumeAtEndOfFrame();
    static void StopAllOf(const Object* owner);
    static void FreeAll();
    /// Parks the routine that is running now.
    static void Suspend(std::coroutine_handle<> at, Wait wait);

    bool IsRunning() const { return !stopped && owner.IsAlive(); }
    void Stop() { stopped = true; }

private:
    bool IsDue() const;
    void Resume();

    Life owner;
    Routine root;
    std::coroutine_handle<> resumePoint;
    Wait wait;
    std::int64_t suspendedInFrame = 0;
    bool stopped = false;
};
