#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/time/Curve.h"

class Component;
class Node;
class TweenState;

/// A handle to a running animation: one changing value, or a timeline of callbacks and other tweens.
/// It plays from the next tween step and ends silently with its owner or its target. A dead handle ignores
/// every call. Make one with a component's `Animate` or `Timeline`.
class Tween {
public:
    Tween() = default;
    explicit Tween(TweenState& state);

    /// A timeline for code that is no component.
    static Tween TimelineOf(const Object* owner);

    /// The default is out-quad. On a timeline, whose default is linear, it warps the timeline's own time.
    Tween Eased(const Curve& curve) const;
    Tween Delayed(double seconds) const;
    /// The target value is added to the start value.
    Tween Relative() const;
    /// Plays `count` times in all, each time from the start.
    Tween Looped(int count) const;
    Tween Forever() const;
    /// Every second loop of a changing value runs backwards.
    Tween BackAndForth() const;
    /// Stays alive after its end, so that it can be restarted.
    Tween Kept() const;
    Tween OnUpdate(Action action) const;
    Tween OnComplete(Action action) const;

    /// Steps at equal times run in the order of insertion; a negative time is 0.
    Tween At(double seconds, Action action) const;
    Tween At(double seconds, Tween tween) const;
    /// Adds at the present end.
    Tween Then(Action action) const;
    Tween Then(Tween tween) const;
    /// Adds beside the last thing that `Then` added.
    Tween With(Tween tween) const;
    /// Lengthens the timeline by an idle stretch.
    Tween Wait(double seconds) const;

    Tween Pause() const;
    Tween Play() const;
    /// Plays from the beginning, with the start values that it read the first time.
    Tween Restart() const;
    Tween SetTimeScale(double scale) const;
    /// Stops where it is and runs no callback.
    void Kill() const;
    /// Jumps to the end before returning, and runs `OnComplete`. The steps' callbacks run only on request.
    /// An endless tween ignores it.
    void Complete(bool withCallbacks = false) const;

    bool IsAlive() const;
    bool IsPlaying() const;
    double TimeScale() const;
    /// Not counting the delay.
    double Elapsed() const;
    /// Of one loop, not counting the delay.
    double Duration() const;

private:
    Ref<TweenState> state;
};

using Sequence = Tween;

/// Makes tweens of one target. Each reads its start value when it starts, not when it is made.
class Animator {
public:
    Animator(const Object* owner, Node& target);
    Animator(const Object* owner, Component& target);

    /// World position.
    Tween Move(Vec2 to, double seconds) const;
    Tween MoveX(float to, double seconds) const;
    Tween MoveY(float to, double seconds) const;
    Tween LocalMove(Vec2 to, double seconds) const;
    Tween LocalMoveX(float to, double seconds) const;
    Tween LocalMoveY(float to, double seconds) const;
    Tween AnchoredMove(Vec2 to, double seconds) const;
    Tween AnchoredMoveX(float to, double seconds) const;
    Tween AnchoredMoveY(float to, double seconds) const;

    Tween Scale(float to, double seconds) const;
    Tween Scale(Vec2 to, double seconds) const;
    Tween ScaleX(float to, double seconds) const;
    Tween ScaleY(float to, double seconds) const;
    Tween Resize(Vec2 to, double seconds) const;

    /// To an angle by the short way.
    Tween Rotate(float toDegrees, double seconds) const;
    /// By an angle, full turns included.
    Tween Turn(float byDegrees, double seconds) const;

    /// The colour's alpha when the target is a `Graphic`, otherwise the alpha of the node's whole group.
    Tween Fade(float to, double seconds) const;
    /// The target must be a `Graphic`.
    Tween Tint(Color to, double seconds) const;
    /// The target must be a `Slider`.
    Tween Slide(float to, double seconds) const;
    /// The target must be an `AudioSource`.
    Tween Volume(float to, double seconds) const;
    /// The size that the node asks of the live layout around it.
    Tween PreferredSize(Vec2 to, double seconds) const;

    Tween Float(std::function<float()> get, std::function<void(float)> set, float to, double seconds) const;
    Tween Float(float from, float to, double seconds, std::function<void(float)> set) const;

private:
    const Object* owner;
    Object* target;
    Node* node;
};

/// These reach the tweens made for exactly this node or component, but not those inside a timeline.
void KillTweens(const Object* target);
void CompleteTweens(const Object* target, bool withCallbacks = false);
/// Runs no callback, and spares what is paused.
void KillAllTweens();
/// The number of tweens that are playing and will end.
int CountFiniteTweens();
