/*
 * Turns each call on a handle into a change of the shared state behind it, provided that state is
 * still alive. Every modifier goes through one helper, which returns a handle to the same state,
 * or an empty one when it is dead, so a chain can go on without checks. Timelines grow by two
 * numbers in that state, the present duration and the time of the last append. The functions at
 * the end act on whole groups of tweens through `ForEach`.
 */
#include "engine/time/Tween.h"

#include "engine/time/TweenState.h"

namespace {

TweenState* Living(const Ref<TweenState>& state)
{
    return state && state->IsAlive() ? state.Get() : nullptr;
}

template <class Change>
Tween Modify(const Ref<TweenState>& state, Change change)
{
    TweenState* tween = Living(state);
    if (!tween) {
        return {};
    }
    change(*tween);
    return Tween(*tween);
}

} // namespace

Tween::Tween(TweenState& state) : state(state) {}

Tween Tween::TimelineOf(const Object* owner)
{
    return Tween(TweenState::Create(owner, owner));
}

Tween Tween::Eased(const Curve& curve) const
{
    return Modify(state, [&](TweenState& tween) { tween.curve = curve; });
}

Tween Tween::Delayed(double seconds) const
{
    return Modify(state, [&](TweenState& tween) { tween.delay = std::max(seconds, 0.0); });
}

Tween Tween::Relative() const
{
    return Modify(state, [](TweenState& tween) {
        if (tween.track) {
            tween.track->mode = TweenState::Track::Mode::Relative;
        }
    });
}

Tween Tween::Looped(int count) const
{
    // `ENDLESS` is -1, so clamping to 1 keeps a negative count from meaning forever; 0 also plays
    // once.
    return Modify(state, [&](TweenState& tween) { tween.loops = std::max(count, 1); });
}

Tween Tween::Forever() const
{
    return Modify(state, [](TweenState& tween) { tween.loops = TweenState::ENDLESS; });
}

Tween Tween::BackAndForth() const
{
    return Modify(state, [](TweenState& tween) { tween.backAndForth = true; });
}

Tween Tween::Kept() const
{
    return Modify(state, [](TweenState& tween) { tween.kept = true; });
}

Tween Tween::OnUpdate(Action action) const
{
    return Modify(state, [&](TweenState& tween) { tween.onUpdate = std::move(action); });
}

Tween Tween::OnComplete(Action action) const
{
    return Modify(state, [&](TweenState& tween) { tween.onComplete = std::move(action); });
}

Tween Tween::At(double seconds, Action action) const
{
    return Modify(state, [&](TweenState& timeline) { timeline.Insert(seconds, std::move(action), nullptr); });
}

Tween Tween::At(double seconds, Tween tween) const
{
    // A child that cannot join its timeline would otherwise start to play by itself in the next
    // step.
    if (!IsAlive()) {
        tween.Kill();
    }
    // A dead child is inserted as an empty step, which still stretches the timeline to `seconds`.
    return Modify(state, [&](TweenState& timeline) { timeline.Insert(seconds, {}, Living(tween.state)); });
}

Tween Tween::Then(Action action) const
{
    return Wait(0).At(Duration(), std::move(action));
}

Tween Tween::Then(Tween tween) const
{
    // With a duration of 2, `Wait(0)` sets the append time to 2, and a child of 1 s then makes the
    // duration 3. A following `With` still adds at 2.
    return Wait(0).With(tween);
}

Tween Tween::With(Tween tween) const
{
    return At(IsAlive() ? state->lastAppendTime : 0, tween);
}

Tween Tween::Wait(double seconds) const
{
    return Modify(state, [&](TweenState& timeline) {
        // Noted before the lengthening, so `With` after a `Wait` adds at the start of the idle
        // stretch, not at its end.
        timeline.lastAppendTime = timeline.duration;
        timeline.duration += std::max(seconds, 0.0);
    });
}

Tween Tween::Pause() const
{
    return Modify(state, [](TweenState& tween) { tween.paused = true; });
}

Tween Tween::Play() const
{
    return Modify(state, [](TweenState& tween) { tween.paused = false; });
}

Tween Tween::Restart() const
{
    return Modify(state, [](TweenState& tween) { tween.Restart(); });
}

Tween Tween::SetTimeScale(double scale) const
{
    // At 0 the clock stands still, yet the tween still counts as playing.
    return Modify(state, [&](TweenState& tween) { tween.timeScale = std::max(scale, 0.0); });
}

void Tween::Kill() const
{
    Modify(state, [](TweenState& tween) { tween.Kill(); });
}

void Tween::Complete(bool withCallbacks) const
{
    Modify(state, [&](TweenState& tween) { tween.Complete(withCallbacks); });
}

bool Tween::IsAlive() const
{
    return Living(state) != nullptr;
}

bool Tween::IsPlaying() const
{
    return state && state->IsPlaying();
}

double Tween::TimeScale() const
{
    return IsAlive() ? state->timeScale : 1;
}

double Tween::Elapsed() const
{
    return IsAlive() ? state->Elapsed() : 0;
}

double Tween::Duration() const
{
    return IsAlive() ? state->duration : 0;
}

void KillTweens(const Object* target)
{
    TweenState::ForEach([target](TweenState& tween) {
        // `Targets` reads the object's life, so null must be turned away first. It also demands a
        // track, so no timeline matches.
        if (target && tween.Targets(target)) {
            tween.Kill();
        }
    });
}

void CompleteTweens(const Object* target, bool withCallbacks)
{
    TweenState::ForEach([target, withCallbacks](TweenState& tween) {
        if (target && tween.Targets(target)) {
            tween.Complete(withCallbacks);
        }
    });
}

void KillAllTweens()
{
    TweenState::ForEach([](TweenState& tween) {
        if (!tween.paused) {
            // Killing a timeline reaches its children through its steps, as `ForEach` leaves those
            // out.
            tween.Kill();
        }
    });
}

int CountFiniteTweens()
{
    int count = 0;
    TweenState::ForEach([&count](const TweenState& tween) {
        count += tween.IsPlaying() && tween.loops != TweenState::ENDLESS ? 1 : 0;
    });
    return count;
}
