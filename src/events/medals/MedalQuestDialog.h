#pragma once

#include "core/dialogs/BaseDialog.h"

// TODO: a stand-in until this is built.
class MedalQuestDialog : public BaseDialog {
public:
    MedalQuestDialog() : BaseDialog({.hidesOnBack = true}) {}

    void Initialize() {}

private:
    ui::Element Layout() override { return ui::Stack(); }
};
