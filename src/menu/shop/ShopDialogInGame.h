#pragma once

#include "core/dialogs/BaseDialog.h"
#include "core/types/ShopOpenedFrom.h"

// TODO: a stand-in until this is built.
class ShopDialogInGame : public BaseDialog {
public:
    ShopDialogInGame() : BaseDialog({.hidesOnBack = true}) {}

    void Initialize(ShopOpenedFrom) {}

private:
    ui::Element Layout() override { return ui::Stack(); }
};
