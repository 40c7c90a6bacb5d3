/*
 * Mounts a glow with a present over it, then starts their endless motions on the first frame, when
 * both references are bound.
 */
#include "events/daily/DailyBonusButton.h"

#include "events/common/EventMotions.h"

void DailyBonusButton::Build()
{
    ui::Mount(GetNode(), kit::Icon("fx/glow", 300).Tint(kit::ShadesOf(Tone::Yellow).light).Bind(glowImage));
    ui::Mount(GetNode(), kit::Icon("icons/box_red", 160).Bind(present));
}

void DailyBonusButton::OnFirstFrame()
{
    static constexpr float HOP = 10;
    static constexpr double REST = 1.7;
    Animate(glowImage).Fade(0, 0.7).Eased(Ease::InSine).BackAndForth().Forever();
    // Two hops, one of 0.6 and a quicker one of 0.4, bring the present back to height 0 at 1.0, so
    // a repeat starts without a jump.
    EventMotions::Swing(*this, *present, {-10, 10, 0}, 0.1, 0.1)
        .At(0, Animate(present).LocalMoveY(HOP, 0.3))
        .At(0.3, Animate(present).LocalMoveY(0, 0.3))
        .At(0.6, Animate(present).LocalMoveY(HOP, 0.2))
        .At(0.8, Animate(present).LocalMoveY(0, 0.2))
        .Delayed(REST)
        .Forever();
}
