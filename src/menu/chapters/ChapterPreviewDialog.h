#pragma once

#include "core/dialogs/BaseDialog.h"

struct Swipe;

/// Pages through the chapters, or celebrates a new one.
class ChapterPreviewDialog : public BaseDialog {
public:
    enum class Mode { BROWSE, UNLOCK };

    ChapterPreviewDialog() : BaseDialog({.inTime = 0.3, .outTime = 0.3}) {}

    /// Opens on the chapter of the current level.
    void Initialize(Mode mode = Mode::BROWSE);

private:
    ui::Element Layout() override;
    ui::Element Scenery();
    void InAnimationStarted() override;
    void InAnimationEnded() override;
    void OnHide() override { isHiding = true; }

    void SetCurrentIndex(int index);
    void PopIn(Node& node, double delay);
    void OnSwipe(const Swipe& swipe);

    Ref<Image> bgImage;
    Ref<Text> title;
    Ref<Text> message;
    Ref<Node> chapterUnlockedText;
    /// Said only over a chapter that is open: paging on in unlock mode reaches padlocked ones too.
    Ref<Text> unlockedTitle;
    Ref<Node> padlock;
    Ref<Node> leftButton;
    Ref<Node> rightButton;
    Ref<ParticleSystem> unlockParticles;
    int currentIndex = 0;
    bool unlockMode = false;
    bool isHiding = false;
};
