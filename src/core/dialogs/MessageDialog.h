#pragma once

#include "core/dialogs/BaseDialog.h"

/// A notice that needs more than a toast.
class MessageDialog : public BaseDialog {
public:
    MessageDialog() : BaseDialog({.inTime = 0.2, .outTime = 0.1, .hidesOnBack = true}) {}

    void Initialize(std::string_view title, std::string_view message);

private:
    ui::Element Layout() override;

    Ref<Text> titleText;
    Ref<Text> messageText;
};
