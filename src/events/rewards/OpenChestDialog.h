#pragma once

#include "core/dialogs/BaseDialog.h"
#include "player/chests/ChestType.h"

// TODO: a stand-in until this is built.
class OpenChestDialog : public BaseDialog {
public:
    OpenChestDialog() : BaseDialog({.hidesOnBack = true}) {}

    void Initialize(ChestType) {}

private:
    ui::Element Layout() override { return ui::Stack(); }
};
