/*
 * Builds short tweens on a node in the name of an owner component. The two pulses differ only in
 * their curves and share `PulseAlong`, while `Jump` and `JellyIn` hand back what they start so
 * that the caller can follow it.
 */
#include "core/motion/Motions.h"

#include "core/assets/Curves.h"

namespace Motions {
namespace {

void PulseAlong(const Animator& animator, Node& node, const Curve& x, const Curve& y)
{
    constexpr double PULSE_TIME = 0.3;
    // The scaling below is relative to the size at its start. Without this stop and reset, a pulse
    // cut short would leave the next one starting from a distorted size.
    KillTweens(&node);
    node.SetScale(1);
    animator.ScaleX(1, PULSE_TIME).Relative().Eased(x);
    animator.ScaleY(1, PULSE_TIME).Relative().Eased(y);
}

} // namespace

void Pulse(const Component& owner, Node& node)
{
    PulseAlong(owner.Animate(node), node, GlobalAssets::buttonXEase, GlobalAssets::buttonYEase);
}

void PulseLightly(const Component& owner, Node& node)
{
    PulseAlong(owner.Animate(node), node, GlobalAssets::CURVE_BUTTON_X_EASE_LIGHT,
               GlobalAssets::CURVE_BUTTON_Y_EASE_LIGHT);
}

Sequence Jump(const Component& owner, Node& node, double widthTime, double hopTime)
{
    const Animator animator = owner.Animate(node);
    // Both parts start at 0, so the squash ends first with the default times, at 0.7 of 1 second.
    return owner.Timeline()
        .At(0, animator.ScaleX(1, widthTime).Relative().Eased(GlobalAssets::eventIconScaleCurve))
        .At(0, animator.LocalMoveY(1, hopTime).Relative().Eased(GlobalAssets::eventIconMoveCurve));
}

Tween JellyIn(const Component& owner, Node& node)
{
    const Animator animator = owner.Animate(node);
    const Sequence rocking = owner.Timeline().Eased(Ease::OutSine);
    // Four turns of 0.2 seconds end upright after 0.8, before the growth is done. The returned
    // tween is the growth alone.
    for (const float degrees : {-5.0f, 5.0f, -5.0f, 0.0f}) {
        rocking.Then(animator.Rotate(degrees, 0.2));
    }
    node.SetScale(0);
    return animator.Scale(1.0f, 1).Eased(GlobalAssets::dialogWrappersScaleEase);
}

} // namespace Motions
