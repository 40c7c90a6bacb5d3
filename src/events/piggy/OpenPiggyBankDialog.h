#pragma once

#include "core/dialogs/BaseDialog.h"

class Piggy;

/// The show after the purchase, which has paid already: a tap wakes the piggy, it bursts with coins, and this closes.
class OpenPiggyBankDialog : public BaseDialog {
public:
    OpenPiggyBankDialog() : BaseDialog({.animation = DialogAnimationType::FADE, .inTime = 0.7, .outTime = 0.1}) {}

private:
    ui::Element Layout() override;
    void InAnimationStarted() override;
    void WakeUpClicked();
    void Rise();
    void Blow();

    Ref<Piggy> piggy;
    Ref<Node> openButton;
    Ref<Node> glory;
    Ref<Text> clickToWakeText;
    Ref<ParticleSystem> electricPS;
    Ref<Node> blow;
};
