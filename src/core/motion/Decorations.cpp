/*
 * Starts looping tweens that decorate a node and then need no further calls. Most begin in a
 * component's own start-up hook, while `TutorialHand` waits for its `Initialize`. The arrow and
 * the hand share `Dip`, and the floating pair take their easing from the shared curves.
 */
#include "core/motion/Decorations.h"

#include "core/assets/Curves.h"
#include "engine/effects/ParticleSystem.h"

namespace {

constexpr double BEAT = 0.7;
constexpr float DIP = 100;

Sequence Dip(Component& pointer, float restY)
{
    // Down and back take 0.7 seconds each: from a rest of 0 to -100 and back to 0 in 1.4 seconds.
    return pointer.Timeline()
        .Then(pointer.Animate().LocalMoveY(restY - DIP, BEAT).Eased(Ease::OutSine))
        .Then(pointer.Animate().LocalMoveY(restY, BEAT).Eased(Ease::InSine))
        .Forever();
}

} // namespace

void ScaleAnimator::OnFirstFrame()
{
    Timeline()
        .Then(Animate().Scale(1.15f, BEAT).Eased(Ease::InSine))
        .Then(Animate().Scale(1.0f, BEAT).Eased(Ease::InSine))
        .Eased(Ease::OutSine)
        .Forever();
}

void TweenRotator::OnCreated()
{
    Animate().Turn(-360, 1).Forever();
}

void TutorialArrow::OnFirstFrame()
{
    Dip(*this, 0);
}

void TutorialHand::Initialize()
{
    if (!ps) {
        ps = GetNode().GetInChildren<ParticleSystem>();
    }
    // Ends the loop of an earlier call, or two loops would drive the same y.
    loop.Kill();
    loop = Dip(*this, GetNode().LocalPosition().y).Then([this] {
        if (ps) {
            ps->Play();
        }
    });
}

void FloatingMoveAnimation::OnFirstFrame()
{
    const Vec2 place = GetNode().LocalPosition();
    // The node's own x is the size of the relative move, so a node at x = 0 does not drift
    // sideways.
    Animate().LocalMoveX(place.x, timeX).Relative().Eased(GlobalAssets::warpXEase).Forever();
    Animate().LocalMoveY(place.y, timeY).Relative().Eased(GlobalAssets::warpYEase).Forever();
}

void FloatingWarpAnimation::OnFirstFrame()
{
    if (animateX) {
        Animate().ScaleX(1, timeX).Relative().Eased(GlobalAssets::warpXEase).Forever();
    }
    if (animateY) {
        Animate().ScaleY(1, timeY).Relative().Eased(GlobalAssets::warpYEase).Forever();
    }
}
