#pragma once

#include "core/kit/Kit.h"

class FloatingWarpAnimation;

/// Holds a button that is out of sight and out of reach until it is offered.
class PopButton : public Component {
public:
    explicit PopButton(ui::Element face) : face(std::move(face)) {}

    /// `Bind` finds its `PopButton`.
    static ui::Element Around(const ui::Element& button);

    /// Grows, and then breathes. It can be tapped at once.
    void Offer(double seconds, const Curve& ease = Ease::OutQuad);
    /// Shrinks away. It can no longer be tapped.
    void Withdraw(double seconds);

private:
    void Build() override;

    ui::Element face;
    Ref<ButtonBase> button;
    Ref<FloatingWarpAnimation> warp;
    Tween growth;
};
