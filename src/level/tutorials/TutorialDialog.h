#pragma once

#include "core/dialogs/BaseDialog.h"

/// The base of the dialogs that teach: they fade in over the dimmed screen, and only their own control closes them.
class TutorialDialog : public BaseDialog {
public:
    /// A dipping arrow that points down at its own place.
    static ui::Element Arrow();

protected:
    explicit TutorialDialog(double inTime = 0.2, double outTime = 0.3)
        : BaseDialog({.animation = DialogAnimationType::FADE, .inTime = inTime, .outTime = outTime})
    {}

    /// A panel with the mascot looking over its edge.
    static ui::Element Speech(const ui::Elements& content);
    static ui::Element ContinueButton();
    static void PointFromAbove(Node& arrow, const Node& target);
    static void PointFromBelow(Node& arrow, const Node& target);
};
