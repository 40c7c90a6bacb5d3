#pragma once

#include "core/dialogs/BaseDialog.h"

// TODO: a stand-in until this is built.
enum class SpinWheelDialogType { DAILY, OUT_OF_MOVES };

class SpinWheelDialog : public BaseDialog {
public:
    SpinWheelDialog() : BaseDialog({.hidesOnBack = true}) {}

    void Initialize(SpinWheelDialogType, bool) {}

private:
    ui::Element Layout() override { return ui::Stack(); }
};
