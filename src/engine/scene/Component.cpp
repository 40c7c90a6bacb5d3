/*
 * Keeps `running` equal to being enabled on an active node, and ties routines to it. `SetEnabled`
 * and the switching of nodes both lead to `RefreshRunning`, which stops the routines and calls a
 * hook only when the value flips.
 */
#include "engine/scene/Component.h"

#include "engine/scene/World.h"
#include "engine/time/RoutineState.h"

void Component::SetEnabled(bool value)
{
    enabled = value;
    RefreshRunning();
}

void Component::SetActive(bool active) const
{
    node->SetActive(active);
}

void Component::Remove()
{
    World::Get().Destroy(*this);
}

Animator Component::Animate()
{
    return {this, *node};
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    // Set first, because the routine's opening stretch may disable the component, and
    // `StopRoutines` does nothing without the flag.
    hasRoutines = true;
    RoutineState& state = RoutineState::Start(this, std::move(routine));
    if (!running) {
        state.Stop();
    }
    return RoutineHandle(state);
}

void Component::StopRoutines()
{
    if (std::exchange(hasRoutines, false)) {
        RoutineState::StopAllOf(this);
    }
}

void Component::Repeat(double delay, double period, Action action)
{
    World::Get().Repeat(*this, delay, period, std::move(action));
}

void Component::StopRepeating()
{
    World::Get().StopRepeating(*this);
}

void Component::RefreshRunning()
{
    if (running == (enabled && node->IsActive())) {
        return;
    }
    running = !running;
    if (!running) {
        StopRoutines();
    }
    // Until creation is complete only the flag changes, and the hooks stay silent.
    if (!created) {
        return;
    }
    if (running) {
        World::Get().Schedule(*this);
    }
    Errors::Guard([this] { running ? OnEnabled() : OnDisabled(); });
}
