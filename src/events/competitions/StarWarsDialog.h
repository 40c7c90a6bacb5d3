#pragma once

#include "core/dialogs/BaseDialog.h"

// TODO: a stand-in until this is built.
class StarWarsDialog : public BaseDialog {
public:
    StarWarsDialog() : BaseDialog({.hidesOnBack = true}) {}

private:
    ui::Element Layout() override { return ui::Stack(); }
};
