#pragma once

#include "core/dialogs/BaseDialog.h"

/// Sends the player to the store for a newer version.
class DownloadUpdateDialog : public BaseDialog {
public:
    DownloadUpdateDialog() : BaseDialog({.inTime = 0.2, .outTime = 0.05}) {}

private:
    ui::Element Layout() override;
    void DownloadClicked();
};
