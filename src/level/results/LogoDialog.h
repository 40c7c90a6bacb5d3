#pragma once

#include "core/dialogs/BaseDialog.h"

class ParticleSystem;
class Rig;

/// The game's logo over the board, the moment that a level is won. It closes by itself.
class LogoDialog : public BaseDialog {
public:
    LogoDialog() : BaseDialog({.animation = DialogAnimationType::FADE, .inTime = 0.3, .outTime = 0.2, .dims = false}) {}

private:
    ui::Element Layout() override;
    void InAnimationEnded() override;
    void StartAnimation();

    Ref<Rig> logo;
    Ref<ParticleSystem> burst;
};
