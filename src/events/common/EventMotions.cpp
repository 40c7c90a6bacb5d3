/*
 * Composes looping and one-time motions from tweens on a node, played on a timeline of the owning
 * component. The loops end in the pose they start from, so they repeat without a jerk. Callers
 * that need to break off a motion keep the returned handle, or use Stop to clear a node's tweens.
 */
#include "events/common/EventMotions.h"

#include "core/assets/Curves.h"
#include "core/motion/Decorations.h"

namespace EventMotions {

Sequence KeepJumping(const Component& owner, Node& node)
{
    // The 2.5 seconds are the rest after a hop, and the 1.2 seconds hold back the first one.
    return Jump(owner, node).Wait(2.5).Delayed(1.2).Forever();
}

void Land(const Sequence& jump, Node& node)
{
    // Killing alone would leave the node squashed or in the air, hence the resets of scale and
    // position.
    jump.Kill();
    node.SetScale(1);
    node.SetLocalPosition({});
}

// With the default rise time the node rises until 2 and sinks until 3.5 seconds, just as the
// scaling ends. With 1.2 it is down at 2.7 and rests for 0.8, because the scaling still sets the
// length of the round.
void Float(const Component& owner, Node& node, float rise, double riseTime)
{
    const Animator animator = owner.Animate(node);
    owner.Timeline()
        .Then(animator.LocalMoveY(rise, riseTime).Eased(Ease::InOutSine))
        .Then(animator.LocalMoveY(0, 1.5).Eased(Ease::InOutSine))
        .At(0, animator.Scale(1.05f, 1.5))
        .At(1.5, animator.Scale(1.0f, 2))
        .Forever();
}

void Wobble(const Component& owner, Node& node)
{
    static constexpr double REST = 2;
    const Animator animator = owner.Animate(node);
    // The turns end at 0.3 and the scaling at 0.4 seconds, so a round with its rest takes 2.4
    // seconds.
    Swing(owner, node, {-10, 10, 0}, 0.1, 0.1)
        .At(0, animator.Scale(0.95f, 0.2))
        .At(0.2, animator.Scale(1.0f, 0.2))
        .Wait(REST)
        .Delayed(REST)
        .Forever();
}

// The angles are absolute, so a list should end in 0 to leave the node upright. Turns start at
// multiples of step: a longer turnTime makes them overlap, a shorter one leaves pauses.
Sequence Swing(const Component& owner, Node& node, std::initializer_list<float> angles, double step, double turnTime)
{
    const Sequence swing = owner.Timeline();
    for (int turn = 0; const float angle : angles) {
        swing.At(step * turn++, owner.Animate(node).Rotate(angle, turnTime).Eased(Ease::Linear));
    }
    return swing;
}

Tween PopIn(const Component& owner, Node& node, double seconds, const Curve& ease)
{
    // Set at once, so that the node is not seen at full size before the tween begins.
    node.SetScale(0);
    return owner.Animate(node).Scale(1.0f, seconds).Eased(ease);
}

Tween JellyIn(const Component& owner, Node& node, double seconds, double turnTime)
{
    // The wiggle is a separate sequence. The returned tween covers only the growth, so killing it
    // or waiting for it does not affect the wiggle.
    Swing(owner, node, {-5, 5, -5, 0}, 0.2, turnTime).Eased(Ease::OutSine);
    return PopIn(owner, node, seconds, GlobalAssets::dialogWrappersScaleEase);
}

ui::Element Warping(const ui::Element& element, Ref<FloatingWarpAnimation>& warp)
{
    // The reference is filled when the element is built, not here, so the variable passed in must
    // still exist then.
    return ui::Stack({element}).Do([&warp](Node& node) {
        warp = node.Add<FloatingWarpAnimation>(1.4f, 1.4f);
        warp->SetEnabled(false);
    });
}

void Stop(Component& motion)
{
    motion.SetEnabled(false);
    // Ends every tween on the node, including those that other code started there.
    KillTweens(&motion.GetNode());
}

} // namespace EventMotions
