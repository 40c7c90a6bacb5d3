/*
 * Owns the tweens and moves them forward. `StepAll` advances the clock of each playing tween
 * outside a timeline, `Seek` turns that clock into a loop and a time within it, and then either a
 * value is set or the timeline's steps run, which seek their child tweens in turn. Callbacks may
 * kill, complete or restart a tween in the middle of this, so the running code compares
 * `interruptions` before and after and gives up when it has changed. Killed tweens are only
 * marked, and are freed at the end of `StepAll`.
 */
#include "engine/time/TweenState.h"

#include "engine/base/Errors.h"

#include <memory>

namespace {

/// Thirty frames of 1/60 s must reach a step at 0.5 s, however the sum was rounded.
constexpr double TOLERANCE = 1e-6;
/// Stands in for the length of an endless tween, and still fits the arithmetic of a timeline.
constexpr double FOR_EVER = 1e9;

// Held by pointer, so a tween keeps its address when a callback adds more and the vector grows.
std::vector<std::unique_ptr<TweenState>> tweens;

void Call(const Action& action)
{
    if (action) {
        // A copy, because the callback may replace itself or move the steps.
        Errors::Guard(Action(action));
    }
}

} // namespace

TweenState& TweenState::Create(const Object* owner, const Object* target)
{
    return *tweens.emplace_back(std::make_unique<TweenState>(owner, target));
}

void TweenState::StepAll(double seconds)
{
    ForEach([seconds](TweenState& tween) {
        if (tween.IsPlaying()) {
            tween.Advance(seconds);
        }
    });
    // A timeline that ended with its owner has not killed its children, so they are found by their
    // lost parent.
    std::erase_if(tweens, [](const auto& tween) { return !tween->IsAlive() || (tween->nested && !tween->parent); });
}

void TweenState::ForEach(const std::function<void(TweenState&)>& visit)
{
    // Fixed beforehand: tweens made during the visit wait for the next one, and indices survive
    // the growth that would break iterators.
    const std::size_t count = tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (TweenState& tween = *tweens[i]; !tween.nested && tween.IsAlive()) {
            visit(tween);
        }
    }
}

void TweenState::FreeAll()
{
    tweens.clear();
}

void TweenState::Insert(double time, Action action, TweenState* tween)
{
    Step step{std::max(time, 0.0), std::move(action), tween};
    double length = 0;
    if (tween) {
        tween->nested = true;
        tween->parent = this;
        // The child's delay and length are read now, so later changes to them do not move the
        // step. At 1 s, a child with a delay of 0.5 s and two loops of 2 s gives a step at 1.5 and
        // a duration of at least 5.5.
        step.time += tween->delay;
        length = tween->TotalDuration();
    }
    duration = std::max(duration, step.time + length);
    const auto place = std::ranges::upper_bound(steps, step.time + TOLERANCE, {}, &Step::time);
    steps.insert(place, std::move(step));
}

void TweenState::Kill()
{
    dead = true;
    ++interruptions;
    for (const Step& step : steps) {
        if (step.tween) {
            step.tween->Kill();
        }
    }
}

void TweenState::Complete(bool withCallbacks)
{
    if (finished || TotalDuration() >= FOR_EVER) {
        return;
    }
    // Raised before `Seek` takes its own snapshot, so a step already in progress stops while this
    // one runs through.
    ++interruptions;
    paused = false;
    clock = delay + TotalDuration();
    Seek(TotalDuration(), withCallbacks);
}

void TweenState::Restart()
{
    Rewind();
    paused = false;
}

double TweenState::TotalDuration() const
{
    return loops == ENDLESS ? FOR_EVER : duration * loops;
}

void TweenState::Advance(double seconds)
{
    clock += seconds * timeScale;
    if (clock + TOLERANCE >= delay) {
        Seek(Elapsed(), true);
    }
}

void TweenState::Seek(double time, bool withCallbacks)
{
    // For a duration of 2 and three loops, time 5 is loop 2 at 1 s. Time 6 is the end and stays in
    // loop 2 at 2 s, rather than opening a loop 3.
    const bool atEnd = time + TOLERANCE >= TotalDuration();
    int loop = 0;
    if (duration > 0) {
        loop = atEnd ? loops - 1 : static_cast<int>(time / duration);
    }
    const double timeInLoop = atEnd || duration <= 0 ? duration : time - loop * duration;

    const int interruptionsBefore = interruptions;
    if (track) {
        const double progress = duration > 0 ? timeInLoop / duration : 1;
        ApplyTrack(backAndForth && loop % 2 == 1 ? 1 - progress : progress);
    } else if (!PlayTimeline(loop, timeInLoop, withCallbacks)) {
        return;
    }
    if (withCallbacks && onUpdate) {
        // Put aside meanwhile, or a callback that completes its own tween would be called again without end.
        Action update = std::exchange(onUpdate, nullptr);
        Errors::Guard(update);
        if (!onUpdate) {
            onUpdate = std::move(update);
        }
    }
    if (atEnd && !finished && interruptions == interruptionsBefore) {
        Finish(withCallbacks);
    }
}

void TweenState::ApplyTrack(double progress)
{
    try {
        if (!track->start) {
            const Value start = track->start.emplace(track->get());
            if (track->mode == Track::Mode::Relative) {
                // Changed only once, together with reading the start, so a restart does not add
                // the offset again.
                track->to = start + track->to;
            } else if (track->mode == Track::Mode::ShortTurn) {
                track->to.r = start.r + ShortestTurn(start.r, track->to.r);
            }
        }
        const float factor = curve(static_cast<float>(progress));
        track->set(factor == 1 ? track->to : Lerp(*track->start, track->to, factor));
    } catch (...) {
        Kill();
        Errors::ReportCurrentException();
    }
}

bool TweenState::PlayTimeline(int loop, double timeInLoop, bool withCallbacks)
{
    // Loops passed over in a long frame are played to their ends, so their steps are not lost. A
    // loop broken off by a pause is not counted, and its `done` marks let it resume.
    for (; currentLoop < loop; ++currentLoop) {
        if (!RunSteps(duration, withCallbacks)) {
            return false;
        }
        RewindSteps();
    }
    // At the loop's end the curve is bypassed, so the last steps run whatever it returns.
    const bool warped = timeInLoop < duration && duration < FOR_EVER;
    return RunSteps(warped ? duration * curve(static_cast<float>(timeInLoop / duration)) : timeInLoop, withCallbacks);
}

bool TweenState::RunSteps(double time, bool withCallbacks)
{
    const int interruptionsBefore = interruptions;
    for (std::size_t i = 0; i < steps.size() && steps[i].time <= time + TOLERANCE; ++i) {
        if (steps[i].done) {
            continue;
        }
        if (TweenState* tween = steps[i].tween) {
            if (tween->IsAlive() && !tween->finished) {
                tween->Seek(std::max(time - steps[i].time, 0.0), withCallbacks);
            }
        } else {
            // Marked first, since the callback may complete this timeline and so run its steps
            // again, or insert a step that shifts the indices.
            steps[i].done = true;
            if (withCallbacks) {
                Call(steps[i].action);
            }
        }
        if (interruptions != interruptionsBefore || paused) {
            return false;
        }
    }
    return true;
}

void TweenState::Finish(bool withCallbacks)
{
    finished = true;
    // Dead before `onComplete` runs, so only a kept tween can be restarted from there. A child
    // stays alive, because its timeline may loop.
    if (!nested && !kept) {
        Kill();
    }
    if (withCallbacks || !nested) {
        Call(onComplete);
    }
}

void TweenState::RewindSteps()
{
    // Backwards, so that a value changed by several steps ends up where the first of them found it.
    for (std::size_t i = steps.size(); i-- > 0;) {
        steps[i].done = false;
        if (steps[i].tween && steps[i].tween->IsAlive()) {
            steps[i].tween->Rewind();
        }
    }
}

void TweenState::Rewind()
{
    ++interruptions;
    finished = false;
    clock = 0;
    currentLoop = 0;
    // A tween that never started has no start value to go back to.
    if (track && track->start) {
        ApplyTrack(0);
    }
    RewindSteps();
}
