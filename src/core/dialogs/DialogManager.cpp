/*
 * Shows one dialog at a time and keeps the others waiting in `dialogQueue`. A request either goes
 * straight to `ShowDialog` or joins the queue; when the current dialog reports its close,
 * `ShowNextOrRest` takes the next one or lets the background fade out. `Initialize` has to bind a
 * scene's layer before dialogs can be created, because their nodes are added to its canvas.
 */
#include "core/dialogs/DialogManager.h"

#include "core/app/ApplicationManager.h"
#include "core/util/Log.h"
#include "core/util/RegisterInstance.h"

namespace {

constexpr double DIMMING_TIME = 0.35;

} // namespace

void DialogManager::Initialize()
{
    currentSceneType = ApplicationManager::GetCurrentSceneType();
    layer = DialogLayer::Instance;
    // Comes last because it uses both the scene type and the layer set above.
    SetReceivesTaps(false);
}

void DialogManager::ClearQueue()
{
    // The queue is emptied before the loop because each `Hide(true)` comes back through
    // `OnDialogClosed`, which erases from `dialogQueue`. Walking the live queue would invalidate
    // the iterators.
    for (const Ref<BaseDialog>& dialog : std::exchange(dialogQueue, {})) {
        if (dialog && dialog.Get() != currentDialog.Get()) {
            dialog->Hide(true);
        }
    }
    areThereActiveDialogs = false;
}

void DialogManager::OnDialogBackgroundClicked()
{
    if (currentDialog) {
        currentDialog->OnDialogBackgroundClicked();
    }
}

void DialogManager::HideDialogBackground()
{
    layer->dialogBackground->FadeOut(0);
}

void DialogManager::ShowMenuParticles()
{
    if (ApplicationManager::IsMenuScene()) {
        OnMenuParticlesToggled.Raise(true);
    }
}

void DialogManager::HideMenuParticles()
{
    if (ApplicationManager::IsMenuScene()) {
        OnMenuParticlesToggled.Raise(false);
    }
}

void DialogManager::OnCreated()
{
    RegisterInstance(this);
}

Node& DialogManager::AddRoot(const std::type_info& type)
{
    Node& root = layer->canvas->AddChild(ClassName(type));
    root.SetActive(false);
    root.Stretch();
    return root;
}

BaseDialog* DialogManager::FindDialog(const std::type_info& type, bool closed) const
{
    if (!layer) {
        return nullptr;
    }
    BaseDialog* newest = nullptr;
    for (const auto& root : layer->canvas->Children()) {
        auto* dialog = root->Get<BaseDialog>();
        // The class must match exactly; a subclass does not count. A closed dialog qualifies only
        // if it is persistent, as others are being destroyed. Later children overwrite earlier
        // finds, so the newest wins.
        if (dialog && typeid(*dialog) == type && dialog->IsClosed() == closed && (!closed || dialog->IsPersistent())) {
            newest = dialog;
        }
    }
    return newest;
}

void DialogManager::DialogShowRequested(BaseDialog& dialog)
{
    if (dialog.IsClosed() && !dialog.IsPersistent()) {
        return;
    }
    // A kept dialog arrives here still marked as closed. Left so, `Hide` would ignore it while it
    // waits, and `Find` would miss it.
    dialog.closed = false;
    OnShowRequested.Raise();
    if (!areThereActiveDialogs && dialogQueue.empty()) {
        ShowDialog(dialog);
        return;
    }
    Log::Info(typeid(DialogManager), "{} waits behind {} more", dialog.GetNode().Name(), dialogQueue.size());
    dialogQueue.emplace_back(dialog);
}

void DialogManager::ShowDialog(BaseDialog& dialog)
{
    areThereActiveDialogs = true;
    SetReceivesTaps(true);
    if (dialog.ShouldShowBackgrund()) {
        layer->dialogBackground->FadeIn(DIMMING_TIME);
    } else {
        layer->dialogBackground->FadeOut(DIMMING_TIME);
    }
    // Set before the hooks run, so that a dialog which closes itself in `OnShow` is recognised as
    // the current one.
    currentDialog = dialog;
    dialog.OnBeforeActivation();
    dialog.SetActive(true);
    dialog.DialogMgrShow();
    OnDialogShown.Raise();
    HideMenuParticles();
}

void DialogManager::OnDialogClosed(BaseDialog& dialog)
{
    dialog.SetActive(false);
    if (!dialog.IsPersistent()) {
        dialog.GetNode().Destroy();
    }
    // Empty references go too, which lets `ShowNextOrRest` dereference the front of the queue. If
    // B closes while A is shown and C waits, only B's entry goes and A stays.
    std::erase_if(dialogQueue, [&dialog](const auto& waiting) { return !waiting || waiting.Get() == &dialog; });
    // One that never had its turn leaves the current dialog and the queue as they are.
    if (currentDialog.Get() != &dialog) {
        return;
    }
    // Cleared before the next dialog is shown, since `ShowDialog` sets it anew and clearing it
    // afterwards would lose that dialog.
    currentDialog = nullptr;
    ShowNextOrRest();
    if (ApplicationManager::IsMenuScene()) {
        OnMenuDialogClosed.Raise();
    }
}

void DialogManager::ShowNextOrRest()
{
    if (dialogQueue.empty()) {
        areThereActiveDialogs = false;
        SetReceivesTaps(false);
        layer->dialogBackground->FadeOut(DIMMING_TIME);
        ShowMenuParticles();
        return;
    }
    BaseDialog& next = *dialogQueue.front();
    // Removed before it is shown: a dialog that closes at once re-enters this method, which must
    // then find the one after it at the front.
    dialogQueue.pop_front();
    ShowDialog(next);
}

void DialogManager::SetReceivesTaps(bool receives)
{
    // In the menu the canvas catches taps even when no dialog is up; in other scenes it does so
    // only while one is.
    layer->canvas->catchesTaps = receives || currentSceneType == SceneType::MENU;
}
