#pragma once

#include "core/dialogs/BaseDialog.h"

// TODO: a stand-in until this is built.
class MultiBoxRewardDialog : public BaseDialog {
public:
    MultiBoxRewardDialog() : BaseDialog({.hidesOnBack = true}) {}

    void Initialize(const std::string&, int) {}

private:
    ui::Element Layout() override { return ui::Stack(); }
};
