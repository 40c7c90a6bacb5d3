#pragma once

#include "core/dialogs/BaseDialog.h"

// TODO: a stand-in until this is built.
class MoreLivesDialog : public BaseDialog {
public:
    MoreLivesDialog() : BaseDialog({.hidesOnBack = true}) {}

    static inline PerRun<bool> NoMoreLivesDialogActive;

private:
    ui::Element Layout() override { return ui::Stack(); }
};
