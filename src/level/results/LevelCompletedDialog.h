#pragma once

#include "core/dialogs/BaseDialog.h"

class FriendlyFunLabel;
class HighscoresStrip;
class ParticleSystem;
class PiggyBankPanel;

/// The result of a won level. Its continue button appears once everything has been shown and credited.
class LevelCompletedDialog : public BaseDialog {
public:
    /// This level's stars filled the piggy bank. The menu clears it.
    static inline PerRun<bool> piggyBankJustCompleted;

    LevelCompletedDialog() : BaseDialog({.inTime = 0.4, .outTime = 0.4}) {}

    void Initialize();
    /// Lands the stars at once.
    void SkipAnimations() { starSequence.Complete(true); }

private:
    struct Star {
        Ref<Node> image;
        Ref<ParticleSystem> burst;
        Ref<ParticleSystem> sparks;
    };

    ui::Element Layout() override;
    ui::Element StarPlace(int index);
    void InAnimationStarted() override;
    void InAnimationEnded() override;
    void DropStars();
    void LandStar(int index);
    void FillPiggyBank();
    void ShowContinueButton();
    void ContinueClicked();

    int achievedStars = 1;
    int achievedScore = 0;
    bool hasHighscores = false;
    bool isClosed = false;
    Sequence starSequence;
    std::array<Star, 3> stars;
    Ref<Node> goals;
    Ref<Node> continueButton;
    Ref<HighscoresStrip> highscores;
    Ref<PiggyBankPanel> piggyBank;
    Ref<FriendlyFunLabel> friendlyFun;
};
