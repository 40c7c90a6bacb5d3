#pragma once

#include "core/dialogs/BaseDialog.h"

// TODO: a stand-in until this is built.
class LevelRushDialog : public BaseDialog {
public:
    LevelRushDialog() : BaseDialog({.hidesOnBack = true}) {}

    void Initialize() {}

private:
    ui::Element Layout() override { return ui::Stack(); }
};
