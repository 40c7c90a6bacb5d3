#pragma once

#include "core/dialogs/BaseDialog.h"
#include "player/rewards/RewardItem.h"

// TODO: a stand-in until this is built.
enum class BoxDialogType { DAILY_BONUS, OTHER };

class OpenBoxDialog : public BaseDialog {
public:
    OpenBoxDialog() : BaseDialog({.hidesOnBack = true}) {}

    void Initialize(BoxDialogType, const RewardItem&, const std::string&) {}

private:
    ui::Element Layout() override { return ui::Stack(); }
};
