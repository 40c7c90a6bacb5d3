#pragma once

#include "core/dialogs/BaseDialog.h"
#include "online/packets/PendingRewardType.h"

// TODO: a stand-in until this is built.
class EventRewardDialog : public BaseDialog {
public:
    EventRewardDialog() : BaseDialog({.hidesOnBack = true}) {}

    void Initialize(Backend::PendingRewardType) {}

private:
    ui::Element Layout() override { return ui::Stack(); }
};
