#pragma once

#include "engine/Core.h"

// TODO: a stand-in until this is built.
class MenuEventsPanel : public Component {
public:
    static inline Ref<MenuEventsPanel> Instance;

    // TODO: close on DialogManager::OnDialogShown.
    bool IsVisible() const { return false; }
    void Toggle(bool) {}
    void OnPiggyBankStateChanged() {}

private:
    void OnCreated() override { Instance = this; }
};
