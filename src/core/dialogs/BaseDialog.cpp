/*
 * Carries a dialog from its request to its close. `RequestShow` passes it to `DialogManager`,
 * which calls `DialogMgrShow` when its turn comes; that starts the entry timeline. `Hide` replaces
 * the entry with the exit timeline, whose last step reports back to the manager.
 * `backButtonHideAvailable` is true only at rest between the two and decides whether the back key
 * or a background tap may close the dialog.
 */
#include "core/dialogs/BaseDialog.h"

#include "core/dialogs/DialogManager.h"
#include "core/motion/Motions.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "online/backend/API.h"
#include "online/facebook/FacebookAPI.h"

namespace {

using enum DialogAnimationType;

constexpr float SWOLLEN = 1.02f;
constexpr float SHRUNK = 0.99f;

/// Where a dialog comes from and where it leaves to, in screens from the middle of this one.
struct Route {
    Vec2 from;
    Vec2 to;
};

Route RouteOf(DialogAnimationType animation)
{
    switch (animation) {
    case MOVE_BOT: return {{0, -1}, {0, -1}};
    case MOVE_FROM_LEFT: return {{-1, 0}, {1, 0}};
    case MOVE_FROM_TOP: return {{0, 1}, {0, -1}};
    case MOVE_FROM_RIGHT_TO_RIGHT: return {{1, 0}, {1, 0}};
    default: return {};
    }
}

} // namespace

void BaseDialog::RequestShow()
{
    DialogManager::Instance->DialogShowRequested(*this);
}

void BaseDialog::Hide()
{
    Hide(false);
}

void BaseDialog::Hide(bool immediate)
{
    // `closed` is set only when the exit ends, so a call during the exit runs `OnHide` again and
    // starts the exit over.
    if (closed) {
        return;
    }
    backButtonHideAvailable = false;
    OnHide();
    // Without this, hiding during the entry would let `InAnimationEnded` run later and make the
    // leaving dialog interactable again.
    inSequence.Kill();
    outSequence.Kill();
    outSequence =
        Timeline().At(0, [this] { OutAnimationStarted(); }).At(0, [this] { AnimateOut(); }).At(outTime, [this] {
            OutAnimationEnded();
        });
    if (immediate) {
        // Runs the remaining steps inside this call. `OutAnimationEnded` is among them, and it may
        // have the node destroyed, so nothing here may use the dialog afterwards.
        outSequence.Complete(true);
    }
}

void BaseDialog::ShowImmediatelyIfShowing()
{
    if (active && inSequence.IsPlaying()) {
        inSequence.Complete(true);
        // Completing the timeline runs `AnimateIn`, which itself starts tweens on the node. These
        // have to be finished as well.
        CompleteTweens(&GetNode());
    }
}

void BaseDialog::InAnimationStarted()
{
    if (jellyAnimationPanel) {
        jellyAnimationPanel->SetScale(0);
    }
    Node& node = GetNode();
    node.SetLocalPosition(hidingPosition);
    node.alpha = animation == FADE ? 0 : 1;
    // During the entry the dialog already catches taps, but its controls do not react until
    // `InAnimationEnded`.
    node.catchesTaps = true;
    node.interactable = false;
}

void BaseDialog::InAnimationEnded()
{
    GetNode().interactable = true;
    backButtonHideAvailable = true;
    if (jellyAnimationPanel) {
        PopJellyPanel();
    }
}

void BaseDialog::OutAnimationStarted()
{
    GetNode().interactable = false;
    GetNode().catchesTaps = false;
}

void BaseDialog::OutAnimationEnded()
{
    GetNode().catchesTaps = false;
    // Both flags are set before the manager is told, because it may destroy this dialog and show
    // the next one within the call.
    active = false;
    closed = true;
    DialogManager::Instance->OnDialogClosed(*this);
}

void BaseDialog::Update()
{
    if (Input::KeyWentDown(platform::Key::Escape)) {
        // The key takes the same path as a tap on the background, so both obey
        // `HidesOnBackClicked`.
        OnDialogBackgroundClicked();
    }
}

void BaseDialog::RebuildSequences()
{
    animation = GetAnimationType();
    inTime = AnimationInTime();
    outTime = AnimationOutTime();
    const Route route = RouteOf(animation);
    // On a canvas of 1000 by 2000, `MOVE_FROM_TOP` enters from (0, 2000) and leaves to (0, -2000).
    // Fading and scaling dialogs have an empty route and stay in the middle.
    hidingPosition = route.from * Camera::CanvasSize();
    exitPosition = route.to * Camera::CanvasSize();
    // A dialog that is already active keeps its full alpha, so rebuilding does not make it vanish.
    GetNode().alpha = animation == FADE && !active ? 0 : 1;
}

ui::Element BaseDialog::CloseButton()
{
    return kit::CloseButton().OnClick(this, &BaseDialog::Hide);
}

void BaseDialog::Rearrange()
{
    ui::Arrange(GetNode());
}

void BaseDialog::Build()
{
    GetNode().Add<ui::LayoutBox>();
    // `Layout` is called here because a virtual call from the constructor would not reach the
    // subclass.
    ui::Mount(GetNode(), Layout());
}

void BaseDialog::OnCreated()
{
    GetNode().catchesTaps = false;
    RebuildSequences();
    OnAwake();
}

void BaseDialog::DialogMgrShow()
{
    if (fbInviteFriendsPanel) {
        fbInviteFriendsPanel->SetActive(Backend::API::IsConnectedToServer() && Backend::FacebookAPI::IsLoggedIn());
    }
    closed = false;
    active = true;
    GetNode().SetLocalPosition(hidingPosition);
    GetNode().interactable = false;
    GetNode().BringToFront();
    // Made before the hook, so that a dialog which hides itself there has no entry.
    inSequence = Timeline().At(0, [this] { InAnimationStarted(); }).At(0, [this] { AnimateIn(); }).At(inTime, [this] {
        InAnimationEnded();
    });
    OnShow();
}

void BaseDialog::OnDialogBackgroundClicked()
{
    if (backButtonHideAvailable && HidesOnBackClicked()) {
        Hide();
    }
}

void BaseDialog::AnimateIn()
{
    const Animator root = Animate(GetNode());
    if (animation == FADE) {
        root.Fade(1, inTime).Eased(AnimationInEaseType());
    } else if (animation == INSTANT_AND_SCALE) {
        const double third = 0.33 * inTime;
        // A kept dialog comes back with the swollen scale its last exit left behind. Each step
        // takes 0.33 of the entry: 0.198 of 0.6 seconds, 0.594 in all, just inside the moment when
        // `InAnimationEnded` is due.
        GetNode().SetScale(1);
        Timeline().Then(root.Scale(SWOLLEN, third)).Then(root.Scale(SHRUNK, third)).Then(root.Scale(1.0f, third));
    } else {
        root.LocalMove({}, inTime).Eased(AnimationInEaseType());
    }
}

void BaseDialog::AnimateOut()
{
    const Animator root = Animate(GetNode());
    if (animation == FADE) {
        root.Fade(0, outTime).Eased(AnimationOutEaseType());
    } else if (animation == INSTANT_AND_SCALE) {
        root.Scale(SWOLLEN, outTime).Eased(AnimationOutEaseType());
    } else {
        root.LocalMove(exitPosition, outTime).Eased(AnimationOutEaseType());
    }
}

void BaseDialog::PopJellyPanel()
{
    Motions::JellyIn(*this, *jellyAnimationPanel);
}
