#pragma once

#include "level/tutorials/TutorialDialog.h"

/// The first tap of the game, on the pair that level 1 has in its middle. It costs no move.
class ClickCubesTutorialDialog : public TutorialDialog {
    ui::Element Layout() override;
    void InAnimationStarted() override;
    void OnHide() override;
    void Clicked();

    Ref<Node> target;
    Ref<Node> arrow;
};
