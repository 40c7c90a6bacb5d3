#pragma once

#include "level/tutorials/TutorialDialog.h"

/// Shows a new player the objectives, and then the moves.
class ObjectivesTutorialDialog : public TutorialDialog {
    ui::Element Layout() override;
    void InAnimationStarted() override;
    void OnHide() override;
    void Highlight(Node& panel);
    void ContinueClicked();

    Ref<Node> highlighted;
    Ref<Node> arrow;
    Ref<Text> infoText;
};
