#pragma once

#include "core/dialogs/BaseDialog.h"

/// Dims the screen, and has no content: the sync panel shows the progress.
class SyncDialog : public BaseDialog {
public:
    SyncDialog() : BaseDialog({.inTime = 0.1, .outTime = 0.1}) {}

private:
    ui::Element Layout() override { return ui::Stack(); }
};
