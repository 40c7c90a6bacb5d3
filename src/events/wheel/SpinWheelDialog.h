#pragma once

#include "core/dialogs/BaseDialog.h"
#include "player/rewards/RewardItem.h"
#include "player/rewards/SpinWheelDialogType.h"

class SpinWheel;

/// The wheel of fortune: the menu's free spin, or a last chance of more moves in a level.
class SpinWheelDialog : public BaseDialog {
public:
    static constexpr int SPIN_PRICE = 100;

    SpinWheelDialog() : BaseDialog({.animation = DialogAnimationType::FADE, .inTime = 0.7, .outTime = 0.1}) {}

    /// `isFree` is for an out-of-moves spin that a video has paid for.
    void Initialize(SpinWheelDialogType type, bool isFree);

private:
    ui::Element Layout() override;
    ui::Element StopButton();
    ui::Element RewardDisplay();
    void InAnimationStarted() override;
    void OutAnimationEnded() override;

    void StopClicked();
    bool PayForSpin();
    void SlowDown();
    void GetAndShowReward();
    void FinishDialog();
    void ExitButtonClicked();
    void Leave();

    SpinWheelDialogType dialogType = SpinWheelDialogType::DAILY;
    bool costsCoins = false;
    /// Stop or Close has been accepted, and neither is heard again.
    bool decided = false;
    RewardItems rewardsList;
    RewardItem wonReward;
    /// How long the wheel slows down once stopped, in seconds; drawn when the wheel is laid out.
    double stopTime = 0;

    Ref<SpinWheel> wheel;
    Ref<Text> title1;
    Ref<Text> title2;
    Ref<Node> stopButton;
    Ref<Node> price;
    Ref<Node> exitButton;
    Ref<Node> rewardWrapper;
    Ref<Image> rewardImage;
    Ref<Text> rewardText;
    Ref<Text> rewardName;
    Ref<Node> rewardPS;
};
