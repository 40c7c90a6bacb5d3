#pragma once

#include "core/dialogs/BaseDialog.h"

class ButtonBase;

/// Offers more moves for coins or from the wheel, before the player gives up.
class OutOfMovesDialog : public BaseDialog {
public:
    OutOfMovesDialog() : BaseDialog({.animation = DialogAnimationType::MOVE_BOT, .inTime = 1, .outTime = 1}) {}

    /// Shows a new one at once and without its sound, for the shop and the wheel that it gave way to.
    static void Reopen();

    bool playInitialSound = true;

    void Initialize();
    void SetFastAnimation(bool fastAnimation);

private:
    ui::Element Layout() override;
    ui::Element WinMovesButton();
    void OnAwake() override;
    void InAnimationStarted() override;
    void OnHide() override;

    void ShowWinMovesButton();
    void PlayOnClicked();
    void WinMovesClicked();
    void OnVideoReward();
    void OpenWheel(bool free);
    void ExitClicked();
    void WarnOfLevelRush();

    int currentPrice = 0;
    bool adAvailable = false;
    bool levelRushChecked = false;
    Tween warningSlide;
    Ref<Text> titleText;
    Ref<Text> priceText;
    Ref<Node> moveWrapper;
    Ref<Node> warning;
    Ref<Node> continueWithAdButton;
    Ref<Node> videoIcon;
    Ref<ButtonBase> exitButton;
};
