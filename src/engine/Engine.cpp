/*
 * Drives one run of the game, frame by frame. Run and Step both poll the window's events and then
 * play a frame, in which input, network replies, posted actions, updates, tweens, routines and
 * drawing follow in a fixed order. Static calls reach the run through `current`, while posted
 * actions wait in a queue with a lock, since they can come from other threads. A pause stops the
 * frames but not the polling, which is how the resume gets noticed.
 */
#include "engine/Engine.h"

#include "engine/Core.h"
#include "engine/draw/SceneRenderer.h"
#include "engine/input/InputQueue.h"
#include "engine/input/PointerRouter.h"
#include "engine/scene/World.h"
#include "engine/time/Freeze.h"
#include "engine/time/RoutineState.h"
#include "engine/time/TweenState.h"
#include "platform/Host.h"

#include <mutex>

namespace {

// A longer frame is cut to this, so a hitch cannot make the game leap ahead.
constexpr double LONGEST_FRAME = 1.0 / 3;
/// The time that a load or a pause took is not played.
constexpr double LONGEST_FRAME_AFTER_BREAK = 1.0 / 30;

std::mutex postedMutex;
std::vector<Action> posted;

} // namespace

struct Engine::State {
    explicit State(platform::Host& host) : host(host), renderer(*host.renderer) {}

    void RefreshSound()
    {
        const bool silent = paused || Freeze::IsOn();
        // This is called in each played frame, but the device hears of it only when the answer
        // changes.
        if (silent != std::exchange(soundSuspended, silent)) {
            host.audio->SetSuspended(silent);
        }
    }

    platform::Host& host;
    SceneRenderer renderer;
    // Declared before the world, and so destroyed after it.
    Object lifetime;
    World world;
    PointerRouter pointer;
    bool paused = false;
    bool soundSuspended = false;
    bool justResumed = false;
    bool justLoaded = false;
    bool quitRequested = false;
    bool hasQuit = false;
};

Engine::Engine(platform::Host& host, std::uint64_t seed) : state(std::make_unique<State>(host))
{
    current = state.get();
    Time::delta = Time::now = Time::uncapped = 0;
    Time::frame = 0;
    Random::Rules().Seed(seed);
    // The inverted seed gives effects a stream of their own, so numbers drawn for them do not
    // shift the results of the rules.
    Random::Effects().Seed(~seed);
}

Engine::~Engine()
{
    // Routines and tweens are freed while the world still stands. `current` is cleared only after
    // the state has been destroyed, so code that runs during the destruction still finds it set.
    RoutineState::FreeAll();
    TweenState::FreeAll();
    state.reset();
    current = nullptr;
    PerRunBase::ResetAll();
    // Actions that were never run must not leak into the next engine.
    const std::scoped_lock lock(postedMutex);
    posted.clear();
}

void Engine::Run()
{
    double previous = state->host.clock->Seconds();
    while (!HasQuit()) {
        PollEvents();
        const double now = state->host.clock->Seconds();
        // The exchange keeps `now` as the next starting point, so the time spent playing this
        // frame counts towards the next one.
        PlayFrame(now - std::exchange(previous, now));
    }
}

void Engine::Step(double seconds)
{
    PollEvents();
    PlayFrame(seconds);
}

void Engine::Draw()
{
    PrepareDraw();
    PresentDraw();
}

void Engine::PrepareDraw()
{
    state->renderer.Prepare(state->world.Top());
}

void Engine::PresentDraw()
{
    state->renderer.Present();
}

int Engine::LastDrawCalls() const
{
    return state->renderer.LastFrame().drawCalls;
}

bool Engine::HasQuit() const
{
    return state->hasQuit;
}

void Engine::Quit()
{
    // Only a flag: PlayFrame acts on it at its end.
    current->quitRequested = true;
}

bool Engine::IsPaused()
{
    return current->paused;
}

bool Engine::Draws()
{
    // May be asked while no engine exists, and is then false.
    return current && current->host.renderer->Draws();
}

void Engine::Post(Action action)
{
    const std::scoped_lock lock(postedMutex);
    posted.push_back(std::move(action));
}

const Object* Engine::Lifetime()
{
    return &current->lifetime;
}

void Engine::PollEvents()
{
    using platform::EventType;
    for (platform::Event& event : state->host.window->PollEvents()) {
        if (event.type == EventType::Quit) {
            Quit();
        } else if (event.type != EventType::Pause && event.type != EventType::Resume) {
            InputQueue::Push(std::move(event));
        } else if (const bool pauses = event.type == EventType::Pause; pauses != state->paused) {
            // Reached only when the state changes, so a repeated pause or resume raises nothing.
            state->paused = pauses;
            state->justResumed = !pauses;
            InputQueue::Interrupt();
            state->RefreshSound();
            OnPause.Raise(pauses);
        }
    }
}

void Engine::PlayFrame(double seconds)
{
    // A quit that arrives with the events skips this frame, while one requested during the frame
    // lets it finish.
    if (!state->paused && !state->quitRequested) {
        World& world = state->world;
        AdvanceClock(seconds);
        // The clock has already advanced, so the flag shortens the next frame, whose measured time
        // includes the load.
        state->justLoaded = Scenes::LoadPending();
        InputQueue::BeginFrame();
        Errors::Guard([this] { state->pointer.Update(); });
        Errors::Guard([this] { state->host.http->Poll(); });
        RunPosted();
        world.RunFirstFrames();
        world.RunUpdates();
        world.RunRepeats();
        // Tweens and routines run between the updates and the late updates, so the late ones see
        // what both have changed.
        TweenState::StepAll(Time::delta);
        RoutineState::ResumeAll();
        // The updates, tweens or routines may have switched the freeze on or off.
        state->RefreshSound();
        world.RunLateUpdates();
        world.RunDestruction();
        if (Draws() && drawsEveryFrame) {
            Errors::Guard([this] { Draw(); });
        }
        RoutineState::ResumeAtEndOfFrame();
    }
    if (state->paused) {
        OnBackgroundStep.Raise();
    }
    // Stands outside the frame, so a quit also works while paused. The exchange lets OnQuit
    // through once, with `hasQuit` already true for its listeners.
    if (state->quitRequested && !std::exchange(state->hasQuit, true)) {
        OnQuit.Raise();
    }
}

void Engine::AdvanceClock(double seconds)
{
    // Used up by the first frame after a resume. The cut comes before both clocks are advanced, so
    // a gap of 60 seconds adds at most 1/30 to either.
    if (std::exchange(state->justResumed, false)) {
        seconds = std::min(seconds, LONGEST_FRAME_AFTER_BREAK);
    }
    const double longest = state->justLoaded ? LONGEST_FRAME_AFTER_BREAK : LONGEST_FRAME;
    Time::delta = Freeze::IsOn() ? 0 : std::clamp(seconds, 0.0, longest);
    Time::now += Time::delta;
    // Runs on during a freeze and takes slow frames in full: 2 seconds add 2 here, but at most 1/3
    // to `now`.
    Time::uncapped += std::max(seconds, 0.0);
    ++Time::frame;
}

void Engine::RunPosted()
{
    std::vector<Action> actions;
    {
        // The queue is emptied under the lock and run outside it, so an action can post another
        // without a deadlock. That one waits for the next frame.
        const std::scoped_lock lock(postedMutex);
        actions.swap(posted);
    }
    for (const Action& action : actions) {
        Errors::Guard(action);
    }
}
