/*
 * Moves a node along its curve by one step a frame, as a coroutine.
 */
#include "core/motion/Anim.h"

Routine Anim::curve(Ref<Node> node, Vec2 control, Vec2 target, float duration, Curve ease)
{
    const Vec2 start = node->Position();
    // The node may be destroyed during the wait, so it is tested before each step.
    for (float elapsed = 0; node && elapsed < duration;) {
        elapsed = std::min(elapsed + Time::Delta(), duration);
        const float t = ease(elapsed / duration);
        node->SetPosition(Lerp(Lerp(start, control, t), Lerp(control, target, t), t));
        co_await Wait::NextFrame();
    }
    // Also covers a duration of zero, which skips the loop.
    if (node) {
        node->SetPosition(target);
    }
}
