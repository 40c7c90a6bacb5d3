#pragma once

#include "core/dialogs/BaseDialog.h"

// TODO: a stand-in until this is built.
class LevelPrepareDialog : public BaseDialog {
public:
    LevelPrepareDialog() : BaseDialog({.hidesOnBack = true}) {}

    static inline PerRun<bool> AdTimerReached;
    static inline PerRun<float> AdTimerTime;

private:
    ui::Element Layout() override { return ui::Stack(); }
};
