/*
 * Drives a position or a scale from one pair of values to another, a step per frame. `Start`
 * stores the whole motion, `Update` waits out the delay and works out the eased value, and the
 * subclass's `Apply` writes it to a node. A new `Start` overwrites the motion under way, and the
 * replaced callback is not run.
 */
#include "core/motion/ObjectMover.h"

#include "core/assets/Curves.h"

namespace {

constexpr float SHORTEST_TIME = 0.000001f;
constexpr float FINISHED = 0.99f;

} // namespace

void EasedMotion::Start(Vec2 from, Vec2 to, float time, float startDelay, EaseType easeType, Action callback)
{
    start = from;
    target = to;
    elapsed = 0;
    // Keeps the division in `Update` away from zero. A time of 0 then finishes on the first frame
    // that moves.
    duration = std::max(time, SHORTEST_TIME);
    delay = startDelay;
    curve = &GlobalAssets::GetEaseCurve(easeType);
    onComplete = std::move(callback);
    playing = true;
}

void EasedMotion::Update()
{
    if (!playing) {
        return;
    }
    if (delay > 0) {
        // The frame that uses up the delay moves nothing; motion begins on the next one.
        delay -= Time::Delta();
        return;
    }
    elapsed = std::min(elapsed + Time::Delta(), duration);
    const float progress = elapsed / duration;
    Apply(Lerp(start, target, (*curve)(progress)));
    if (progress > FINISHED) {
        playing = false;
        if (onComplete) {
            // The callback is taken out before it runs, so it can start another motion with a
            // callback of its own and not have that one cleared.
            std::exchange(onComplete, {})();
        }
    }
}

void ObjectMover::MoveTo(Vec2 position, float time, float startDelay, EaseType moveType, Action callback)
{
    Start(GetNode().Position(), position, time, startDelay, moveType, std::move(callback));
}

void ObjectScaler::ScaleTo(Vec2 scale, float time, float startDelay, EaseType scaleType, Action callback, Node* other)
{
    targetTransform = other ? other : &GetNode();
    Start(targetTransform->Scale(), scale, time, startDelay, scaleType, std::move(callback));
}

void ObjectScaler::Apply(Vec2 value)
{
    if (targetTransform) {
        targetTransform->SetScale(value);
    }
}
