#pragma once

#include "core/dialogs/BaseDialog.h"

class Firework;
class Rig;

/// Fireworks and a trophy before the level's result. It closes by itself.
class VictoryAnimationDialog : public BaseDialog {
public:
    VictoryAnimationDialog() : BaseDialog({.animation = DialogAnimationType::FADE, .inTime = 0.3, .outTime = 0.2}) {}

private:
    ui::Element Layout() override;
    void InAnimationStarted() override;
    void InAnimationEnded() override;
    void Launch(Firework& firework, Vec2 target, double delay);

    Ref<Rig> victory;
    Ref<Node> title;
    std::array<Ref<Firework>, 3> fireworks;
};
