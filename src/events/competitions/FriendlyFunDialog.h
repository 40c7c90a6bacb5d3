#pragma once

#include "core/dialogs/BaseDialog.h"

// TODO: a stand-in until this is built.
class FriendlyFunDialog : public BaseDialog {
public:
    FriendlyFunDialog() : BaseDialog({.hidesOnBack = true}) {}

private:
    ui::Element Layout() override { return ui::Stack(); }
};
