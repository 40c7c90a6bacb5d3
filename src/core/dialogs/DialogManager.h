#pragma once

#include "core/dialogs/BaseDialog.h"
#include "core/dialogs/DialogLayer.h"
#include "core/types/SceneType.h"

#include <deque>

/// Makes the dialogs, and shows them one at a time in the order in which they asked.
class DialogManager : public Component {
public:
    static inline Ref<DialogManager> Instance;

    /// A dialog asks to be shown: flying coins give way.
    static inline Event<> OnShowRequested;
    /// A dialog has started its entry: the events panel closes.
    static inline Event<> OnDialogShown;
    /// In the menu only: whether the event buttons and the infinite lives may shine.
    static inline Event<bool> OnMenuParticlesToggled;
    /// In the menu only, after every close, even when the next dialog has already started.
    static inline Event<> OnMenuDialogClosed;

    /// Creates a dialog, passes any arguments to its `Initialize`, and requests that it be shown.
    template <class T, class... Args>
    static T& Show(Args&&... args)
    {
        T& dialog = Instance->Create<T>();
        if constexpr (sizeof...(Args) > 0 || requires { dialog.Initialize(); }) {
            dialog.Initialize(std::forward<Args>(args)...);
        }
        dialog.RequestShow();
        return dialog;
    }

    /// Binds it to the `DialogLayer` of the scene just loaded.
    void Initialize();
    /// False in the scenes that have no dialogs.
    bool HasCanvas() const { return layer; }

    /// A new dialog, switched off until its turn comes.
    template <class T>
    T& Create()
    {
        BaseDialog* kept = FindDialog(typeid(T), true);
        return kept ? static_cast<T&>(*kept) : AddRoot(typeid(T)).Add<T>();
    }

    /// The newest dialog of that class that has been created and has not closed, if any.
    template <class T>
    T* Find() const
    {
        return static_cast<T*>(FindDialog(typeid(T), false));
    }

    /// A dialog is shown or leaving.
    bool AreThereActiveDialogs() const { return areThereActiveDialogs; }
    /// Empty once it has closed.
    BaseDialog* CurrentDialog() const { return currentDialog; }
    std::size_t QueueLength() const { return dialogQueue.size(); }
    Node& CurrentCanvas() const { return *layer->canvas; }

    /// Closes every waiting dialog unseen, and leaves the current one alone.
    void ClearQueue();
    void OnDialogBackgroundClicked();
    /// At once, for a dialog that hands over to another screen.
    void HideDialogBackground();
    void ShowMenuParticles();
    void HideMenuParticles();

private:
    friend class BaseDialog;

    void OnCreated() override;
    Node& AddRoot(const std::type_info& type);
    BaseDialog* FindDialog(const std::type_info& type, bool closed) const;
    void DialogShowRequested(BaseDialog& dialog);
    void ShowDialog(BaseDialog& dialog);
    void OnDialogClosed(BaseDialog& dialog);
    void ShowNextOrRest();
    void SetReceivesTaps(bool receives);

    SceneType currentSceneType = SceneType::INITIAL;
    Ref<DialogLayer> layer;
    Ref<BaseDialog> currentDialog;
    std::deque<Ref<BaseDialog>> dialogQueue;
    bool areThereActiveDialogs = false;
};
