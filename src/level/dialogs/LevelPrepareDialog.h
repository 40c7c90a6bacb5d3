#pragma once

#include "level/dialogs/LevelStartDialog.h"

/// The menu's way into a level.
class LevelPrepareDialog : public LevelStartDialog {
public:
    static constexpr int AD_OFFER_SECONDS = 10;

    /// The video is on offer for a few seconds of each visit to the menu, however often the dialog is opened.
    static inline PerRun<int> AdTimerTime{AD_OFFER_SECONDS};
    static inline PerRun<bool> AdTimerReached;

    LevelPrepareDialog();

    void Initialize();

private:
    ui::Element Layout() override;
    ui::Element BoostersIntroduction();
    ui::Element AdTutorial();
    void OutAnimationStarted() override;
    void PlayWithAdClicked() override;
    void StartLevel() override;

    void ShowGoals();
    void ShowBoostersIntroduction(bool shown);
    void ShowAdTutorial(bool shown);
    void StartAdTimer();
    void TickAdTimer();
    void WithdrawAdOffer();
    void StopAdTimer();

    Ref<Text> title;
    Ref<Node> goals;
    Ref<Node> boostersIntroductionPanel;
    Ref<Node> normalBoostersPanel;
    Ref<Node> adTutorialBG;
    Ref<Node> adTutorialText;
    Ref<Node> adTimer;
    Ref<Text> adTimerText;
    Sequence adTimerSequence;
};
