#pragma once

#include "engine/base/Ref.h"

#include <coroutine>
#include <exception>

class RoutineState;

/// What a routine can `co_await`, besides another `Routine` and a `RoutineHandle`.
class Wait {
public:
    static Wait NextFrame();
    /// Of frame time, and at least until the next frame.
    static Wait Seconds(double seconds);
    /// Tested at once, then once a frame. Capture only `this`, references and `Ref`s: g++ 12 mishandles
    /// other captures inside a `co_await` expression.
    static Wait Until(std::function<bool()> condition);
    /// After this frame has been drawn.
    static Wait EndOfFrame();

    bool await_ready() const { return condition && condition(); }
    void await_suspend(std::coroutine_handle<> routine);
    void await_resume() const {}

private:
    friend class RoutineState;
    Wait() = default;

    double wakeTime = 0;
    bool endOfFrame = false;
    std::function<bool()> condition;
};

/// A coroutine that does nothing until it is given to `Component::StartRoutine` or awaited by another routine.
/// Take its parameters by value, and never make one from a lambda that captures.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> ended) const noexcept
            {
                return ended.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const;
    void await_resume() const;

private:
    friend class RoutineState;
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}

    std::coroutine_handle<promise_type> coroutine;
};

/// A started routine. A dead handle ignores every call.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RoutineState& state);

    bool IsRunning() const;
    /// A routine that stops itself still runs up to its next wait.
    void Stop() const;
    Wait operator co_await() const;

private:
    Ref<RoutineState> state;
};

/// The number of routines that have started and not yet ended.
int CountRoutines();
