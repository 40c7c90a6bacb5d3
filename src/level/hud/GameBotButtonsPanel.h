#pragma once

#include "engine/Core.h"

/// Holds the pause button, and finds which button of the bottom row a touch has ended on. It reads the raw pointer
/// as the board does, so that the power buttons still work while a power's dialog covers the screen.
class GameBotButtonsPanel : public Component {
public:
    static bool ClickPossible();

private:
    void Build() override;
    void Update() override;
    void OnHit(Node& hit);

    Ref<Node> pauseButton;
    double previousClickTime = 0;
};
