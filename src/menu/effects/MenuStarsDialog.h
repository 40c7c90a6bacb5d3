#pragma once

#include "core/dialogs/BaseDialog.h"

// TODO: a stand-in until this is built.
class MenuStarsDialog : public BaseDialog {
public:
    MenuStarsDialog() : BaseDialog({.hidesOnBack = true}) {}

    void Initialize(int) {}

private:
    ui::Element Layout() override { return ui::Stack(); }
};
