#pragma once

#include "core/dialogs/BaseDialog.h"
#include "core/types/UserPowerType.h"

/// Dims everything but the board while a power is aimed, and says what to tap.
class UserPowerDialog : public BaseDialog {
public:
    UserPowerDialog() : BaseDialog({.animation = DialogAnimationType::FADE, .inTime = 0.7, .outTime = 0.1}) {}

    /// From the start of its entry to the end of its exit. Meanwhile taps on the board are no moves.
    static bool UserPowerDialogActive();

    void Initialize(UserPowerType type, bool tutorialMode);

private:
    ui::Element Layout() override;

    Ref<Image> powerIcon;
    Ref<Text> powerName;
    Ref<Text> powerDescription;
    Ref<Node> arrow;
};
