#pragma once

#include "core/dialogs/BaseDialog.h"

class FloatingWarpAnimation;
class Piggy;
class PopButton;

/// Shows the stars in the piggy bank and, once it is full, sells its opening. The store hides it after a purchase.
class PiggyBankDialog : public BaseDialog {
public:
    PiggyBankDialog() : BaseDialog({.inTime = 0.2, .outTime = 0.1}) {}

    bool HidesOnBackClicked() const override;

private:
    ui::Element Layout() override;
    ui::Element Title();
    ui::Element Scene();
    ui::Element Buttons();
    void OnAwake() override;
    void InAnimationStarted() override;
    void InAnimationEnded() override;
    void CountStars();
    void PigClicked();
    void BuyClicked();

    int collectedStars = 0;
    int requiredStars = 0;
    bool isCompleted = false;
    Ref<Piggy> piggy;
    Ref<ButtonBase> pigButton;
    Ref<Node> wrapper;
    Ref<Node> titleWrapper;
    Ref<Node> countWrapper;
    Ref<Text> countText;
    Ref<FloatingWarpAnimation> warpAnimation;
    /// Buys when it is full, and closes when it is not.
    Ref<PopButton> mainButton;
    Ref<PopButton> laterButton;
    Sequence clickJumpSequence;
};
