#pragma once

#include "engine/Core.h"

/// Covers the screen and stops all taps while the store is busy. The menu and the game scene each have one.
class PurchaseInProgressPanel : public Component {
public:
    void ToggleActive(bool toggle);
    void Show() { ToggleActive(true); }
    void Hide() { ToggleActive(false); }

private:
    void Build() override;

    Ref<Node> overlay;
};
