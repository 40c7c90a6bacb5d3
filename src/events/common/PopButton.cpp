/*
 * Grows a hidden button into view and shrinks it away again. The growth runs on this component's
 * node and the warp on a node inside it, so each has to be stopped separately.
 */
#include "events/common/PopButton.h"

#include "core/motion/Decorations.h"
#include "events/common/EventMotions.h"

ui::Element PopButton::Around(const ui::Element& button)
{
    return ui::Stack().With<PopButton>(button).Hidden();
}

void PopButton::Offer(double seconds, const Curve& ease)
{
    SetActive(true);
    // The warp waits until the button has its full size.
    growth = EventMotions::PopIn(*this, GetNode(), seconds, ease).OnComplete([this] { warp->SetEnabled(true); });
}

void PopButton::Withdraw(double seconds)
{
    button->SetButtonEnabled(false);
    // If the growth went on, it would work against the shrinking, and its completion would enable
    // the warp again.
    growth.Kill();
    EventMotions::Stop(*warp);
    Animate().Scale(0.0f, seconds).OnComplete([this] { SetActive(false); });
}

void PopButton::Build()
{
    EventMotions::Warping(face.Bind(button), warp).Build(GetNode());
}
