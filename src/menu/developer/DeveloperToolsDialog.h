#pragma once

#include "core/dialogs/BaseDialog.h"

class TextField;

/// A form over the cheats. Text that is no whole number changes nothing.
class DeveloperToolsDialog : public BaseDialog {
public:
    DeveloperToolsDialog() : BaseDialog({.inTime = 0.2, .outTime = 0.2}) {}

private:
    ui::Element Layout() override;
    ui::Element Setter(const std::string& name, Ref<TextField>& input, void (*set)(int));
    void SetBoosterCount();

    Ref<TextField> coinsInput;
    Ref<TextField> healthInput;
    Ref<TextField> levelInput;
    Ref<TextField> boosterCountInput;
    Ref<TextField> boosterTypeInput;
};

/// The menu's way to that dialog. It destroys itself in any but a developer build.
class DeveloperToolsButton : public Component {
public:
    static ui::Element Button();

private:
    void OnCreated() override;
    void ShowDevDialog();
};
