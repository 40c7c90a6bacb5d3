#pragma once

#include "core/dialogs/BaseDialog.h"

/// A window on a group of players, which asks the backend for the group once it is on screen.
class CompetitionDialog : public BaseDialog {
protected:
    CompetitionDialog() : BaseDialog({.inTime = 0.2, .outTime = 0.1, .hidesOnBack = true}) {}

    virtual void LoadGroup() = 0;

    /// The player's place on a rosette, for the corner of a header.
    ui::Element PositionFrame();
    /// No rosette for 0 or less.
    void ShowPosition(int position);
    /// A well for a ranking, as high as the screen allows.
    static ui::Element Well(const ui::Element& ranking);

    Ref<Text> timeText;

private:
    void InAnimationEnded() override;

    Ref<Node> positionFrame;
    Ref<Text> positionText;
};
