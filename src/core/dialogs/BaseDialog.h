#pragma once

#include "core/kit/Kit.h"

enum class DialogAnimationType {
    FADE,
    MOVE_BOT,
    INSTANT_AND_SCALE,
    MOVE_FROM_LEFT,
    MOVE_FROM_TOP,
    MOVE_FROM_RIGHT_TO_RIGHT,
};

/// A dialog's fixed answers to the questions of `BaseDialog`.
struct DialogSettings {
    DialogAnimationType animation = DialogAnimationType::INSTANT_AND_SCALE;
    double inTime = 0.6;
    double outTime = 0.6;
    Ease inEase = Ease::OutExpo;
    Ease outEase = Ease::InExpo;
    bool dims = true;
    /// The back key and a tap on the dimmed background close it.
    bool hidesOnBack = false;
    /// It is kept after it has closed, and `DialogManager::Create` hands it out again.
    bool persistent = false;
};

/// The life cycle and the entry and exit of every dialog. A subclass gives its settings to the constructor and
/// describes itself in `Layout`; see `MessageDialog`. Its node covers the screen and is named like the class.
class BaseDialog : public Component {
public:
    /// Shows it now, or after the dialogs that came before.
    void RequestShow();
    /// Does nothing once it has closed.
    void Hide();
    /// When `immediate`, it has closed by the time this returns.
    void Hide(bool immediate);
    /// Finishes an entry that is under way.
    void ShowImmediatelyIfShowing();

    /// From the start of the entry to the end of the exit.
    bool IsActive() const { return active; }
    /// From the end of the entry to the start of the exit.
    bool IsAtRest() const { return backButtonHideAvailable; }
    bool IsClosed() const { return closed; }

    virtual DialogAnimationType GetAnimationType() const { return settings.animation; }
    virtual bool IsPersistent() const { return settings.persistent; }
    virtual double AnimationInTime() const { return settings.inTime; }
    virtual double AnimationOutTime() const { return settings.outTime; }
    virtual Ease AnimationInEaseType() const { return settings.inEase; }
    virtual Ease AnimationOutEaseType() const { return settings.outEase; }
    virtual bool ShouldShowBackgrund() const { return settings.dims; }
    virtual bool HidesOnBackClicked() const { return settings.hidesOnBack; }

protected:
    explicit BaseDialog(const DialogSettings& settings) : settings(settings) {}

    virtual ui::Element Layout() = 0;

    /// At the end of its creation.
    virtual void OnAwake() {}
    /// Its turn has come: just before it is switched on, then just before the entry.
    virtual void OnBeforeActivation() {}
    virtual void OnShow() {}
    /// At the start of `Hide`.
    virtual void OnHide() {}

    /// Overrides of these five call the base.
    virtual void InAnimationStarted();
    virtual void InAnimationEnded();
    virtual void OutAnimationStarted();
    virtual void OutAnimationEnded();
    void Update() override;

    /// The animation's kind and times are read once, at creation; this reads them again.
    void RebuildSequences();
    /// The cross for a `kit::Window`'s corner, which hides the dialog.
    ui::Element CloseButton();
    /// Lays the content out again, after a text has changed or a part has been switched.
    void Rearrange();

    DialogSettings settings;
    /// Optional: shown only to a player who is connected and logged in to Facebook.
    Ref<Node> fbInviteFriendsPanel;
    /// Optional: pops in with a wobble once the entry has ended.
    Ref<Node> jellyAnimationPanel;
    bool backButtonHideAvailable = false;

private:
    friend class DialogManager;

    void Build() final;
    void OnCreated() final;
    void DialogMgrShow();
    void OnDialogBackgroundClicked();
    void AnimateIn();
    void AnimateOut();
    void PopJellyPanel();

    DialogAnimationType animation = DialogAnimationType::FADE;
    double inTime = 0;
    double outTime = 0;
    Vec2 hidingPosition;
    Vec2 exitPosition;
    Sequence inSequence;
    Sequence outSequence;
    bool active = false;
    bool closed = false;
};
