#pragma once

#include "core/dialogs/BaseDialog.h"

class CrossLineButton;

/// Switches sound and music during a level, and leads out of it.
class GamePauseDialog : public BaseDialog {
public:
    GamePauseDialog() : BaseDialog({.inTime = 0.2, .outTime = 0.2, .hidesOnBack = true}) {}

private:
    ui::Element Layout() override;
    void OnAwake() override { ShowSettings(); }
    void ShowSettings();
    void SoundButtonClicked();
    void MusicButtonClicked();
    void ExitGameClicked();

    Ref<CrossLineButton> soundButton;
    Ref<CrossLineButton> musicButton;
};
