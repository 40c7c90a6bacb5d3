#pragma once

#include "engine/time/Tween.h"

#include <optional>
#include <vector>

/// Internal: what a `Tween` handle points at. Its memory is freed only between steps, so callbacks may do anything.
class TweenState : public Object {
public:
    /// Every tweened value is carried as up to four numbers.
    using Value = Color;

    struct Track {
        enum class Mode { Absolute, Relative, ShortTurn };

        std::function<Value()> get;
        std::function<void(Value)> set;
        Value to;
        Mode mode = Mode::Absolute;
        std::optional<Value> start;
    };

    static constexpr int ENDLESS = -1;

    TweenState(const Object* owner, const Object* target) : owner(owner->GetLife()), target(target->GetLife()) {}

    static TweenState& Create(const Object* owner, const Object* target);
    static void StepAll(double seconds);
    /// Visits the living tweens that are inside no timeline; those made meanwhile are left out.
    static void ForEach(const std::function<void(TweenState&)>& visit);
    static void FreeAll();

    bool IsAlive() const { return !dead && owner.IsAlive() && target.IsAlive(); }
    bool IsPlaying() const { return IsAlive() && !paused && !finished; }
    bool Targets(const Object* object) const { return track && target == object->GetLife(); }
    double Elapsed() const { return std::max(clock - delay, 0.0); }

    void Insert(double time, Action action, TweenState* tween);
    void Kill();
    void Complete(bool withCallbacks);
    void Restart();

    /// Absent in a timeline.
    std::optional<Track> track;
    Curve curve;
    double duration = 0;
    double delay = 0;
    double timeScale = 1;
    double lastAppendTime = 0;
    int loops = 1;
    bool backAndForth = false;
    bool kept = false;
    bool paused = false;
    Action onUpdate;
    Action onComplete;

private:
    struct Step {
        double time = 0;
        Action action;
        Ref<TweenState> tween;
        bool done = false;
    };

    double TotalDuration() const;
    void Advance(double seconds);
    void Seek(double time, bool withCallbacks);
    void ApplyTrack(double progress);
    /// These two return false when a callback has stopped or moved the timeline.
    bool PlayTimeline(int loop, double timeInLoop, bool withCallbacks);
    bool RunSteps(double time, bool withCallbacks);
    void Finish(bool withCallbacks);
    void RewindSteps();
    void Rewind();

    Life owner;
    Life target;
    std::vector<Step> steps;
    Ref<TweenState> parent;
    bool nested = false;
    bool dead = false;
    bool finished = false;
    double clock = 0;
    int currentLoop = 0;
    /// Counts the kills, completions and restarts, by which a step in progress learns that it is out of date.
    int interruptions = 0;
};
