#pragma once

#include "core/dialogs/BaseDialog.h"

class FireworkDisplay;
class Rig;

/// Fireworks and a trophy before the level's result. It closes by itself.
class VictoryAnimationDialog : public BaseDialog {
public:
    VictoryAnimationDialog() : BaseDialog({.animation = DialogAnimationType::FADE, .inTime = 0.3, .outTime = 0.2}) {}

private:
    ui::Element Layout() override;
    void InAnimationStarted() override;
    void InAnimationEnded() override;

    Ref<Rig> victory;
    Ref<Node> title;
    Ref<FireworkDisplay> fireworks;
};
