#pragma once

#include "core/dialogs/BaseDialog.h"

// TODO: a stand-in until this is built.
enum class GiftType { WEEKLY_REWARD };

class OpenGiftDialog : public BaseDialog {
public:
    OpenGiftDialog() : BaseDialog({.hidesOnBack = true}) {}

    void Initialize(GiftType) {}

private:
    ui::Element Layout() override { return ui::Stack(); }
};
