#pragma once

#include "core/dialogs/BaseDialog.h"

// TODO: a stand-in until this is built.
class OpenPiggyBankDialog : public BaseDialog {
public:
    OpenPiggyBankDialog() : BaseDialog({.hidesOnBack = true}) {}

    void Initialize() {}

private:
    ui::Element Layout() override { return ui::Stack(); }
};
