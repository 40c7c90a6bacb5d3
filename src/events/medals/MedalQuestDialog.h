#pragma once

#include "core/dialogs/BaseDialog.h"

/// The medal quest's progress, prizes and time, and the claim at twenty medals.
class MedalQuestDialog : public BaseDialog {
public:
    MedalQuestDialog() : BaseDialog({.inTime = 0.3, .outTime = 0.1}) {}

    void Initialize();

private:
    ui::Element Layout() override;
    void InAnimationStarted() override;
    void InAnimationEnded() override;
    void OnMedalQuestStateChanged();
    void ContinueClicked();

    bool isRewardAvailable = false;
    Ref<Node> medalIcon;
    Ref<Text> descriptionText;
    Ref<Text> progressText;
    Ref<Text> buttonText;
    Ref<Text> timeText;
    Ref<Slider> progressSlider;
    Ref<Node> rewardPS;
};
