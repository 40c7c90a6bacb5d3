#pragma once

#include "core/dialogs/BaseDialog.h"

/// The menu's switches, the player's profile and the way to support.
class MenuSettingsDialog : public BaseDialog {
public:
    MenuSettingsDialog() : BaseDialog({.inTime = 0.2, .outTime = 0.1, .hidesOnBack = true}) {}

private:
    ui::Element Layout() override;
    ui::Element Switches();
    ui::Element Buttons();
    void OnAwake() override { ShowNotifications(); }
    void ShowNotifications();

    /// Gives way to another dialog.
    template <class T>
    void Open();

    void ToggleNotifications();
    void FacebookClicked();

    Ref<Text> notificationsText;
    Ref<Node> notificationsButton;
};
