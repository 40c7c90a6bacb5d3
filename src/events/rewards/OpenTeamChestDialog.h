#pragma once

#include "core/dialogs/BaseDialog.h"

// TODO: a stand-in until this is built.
class OpenTeamChestDialog : public BaseDialog {
public:
    OpenTeamChestDialog() : BaseDialog({.hidesOnBack = true}) {}

    void Initialize() {}

private:
    ui::Element Layout() override { return ui::Stack(); }
};
