#pragma once

#include "core/dialogs/BaseDialog.h"

// TODO: a stand-in until this is built.
class DailyChallengeRewardDialog : public BaseDialog {
public:
    DailyChallengeRewardDialog() : BaseDialog({.hidesOnBack = true}) {}

    void Initialize(const std::string&, int, bool) {}
    void Initialize() {}

private:
    ui::Element Layout() override { return ui::Stack(); }
};
