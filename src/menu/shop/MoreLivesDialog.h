#pragma once

#include "core/dialogs/BaseDialog.h"

/// Stands between a player without lives and a level.
class MoreLivesDialog : public BaseDialog {
public:
    static constexpr int REFILL_PRICE = 100;

    /// While it is set, the countdown to the next life is written outside the menu too.
    static inline PerRun<bool> NoMoreLivesDialogActive;

    MoreLivesDialog() : BaseDialog({.inTime = 0.3, .outTime = 0.05}) {}

private:
    ui::Element Layout() override;
    void OnAwake() override;
    void InAnimationStarted() override;
    void OnHide() override;
    void OnDestroyed() override { NoMoreLivesDialogActive = false; }

    void OnHealthChanged();
    void OnNextHealthTimeTextChanged();
    void RefillClicked();
    void Refill();
    void GoShopping();
    void WatchAdClicked();
    void ExitClicked();

    Ref<Text> lifeCountText;
    Ref<Text> nextLifeTimeText;
    Ref<Node> starMask;
    Ref<Node> window;
    bool healthFull = false;
};
