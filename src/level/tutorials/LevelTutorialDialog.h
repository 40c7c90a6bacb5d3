#pragma once

#include "level/tutorials/TutorialDialog.h"

/// A picture and a sentence about what is new on the current level.
class LevelTutorialDialog : public TutorialDialog {
    ui::Element Layout() override;
};
