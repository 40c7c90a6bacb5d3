#pragma once

#include "core/dialogs/BaseDialog.h"
#include "player/rewards/SpinWheelDialogType.h"

// TODO: a stand-in until this is built.
class SpinWheelDialog : public BaseDialog {
public:
    SpinWheelDialog() : BaseDialog({.hidesOnBack = true}) {}

    void Initialize(SpinWheelDialogType, bool) {}

private:
    ui::Element Layout() override { return ui::Stack(); }
};
