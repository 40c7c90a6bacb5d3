#pragma once

#include "core/dialogs/BaseDialog.h"

class CrossLineButton;

/// The menu's switches, the player's profile and the way to support.
class MenuSettingsDialog : public BaseDialog {
public:
    MenuSettingsDialog() : BaseDialog({.inTime = 0.2, .outTime = 0.1, .hidesOnBack = true}) {}

private:
    ui::Element Layout() override;
    ui::Element Switches();
    ui::Element Buttons();
    void OnAwake() override { ShowSwitches(); }
    void ShowSwitches();

    /// Gives way to another dialog.
    template <class T>
    void Open();

    void SoundButtonClicked();
    void MusicButtonClicked();
    void ToggleNotifications();
    void FacebookClicked();

    Ref<CrossLineButton> soundButton;
    Ref<CrossLineButton> musicButton;
    Ref<Text> notificationsText;
    Ref<Node> notificationsButton;
};
