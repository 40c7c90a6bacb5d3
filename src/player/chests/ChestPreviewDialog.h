/*
 * Holds the preview's fixed texts and its references to widgets, which stay unset until Layout
 * binds them.
 */
#pragma once

#include "core/dialogs/BaseDialog.h"
#include "player/chests/ChestType.h"

/// Tells what it takes to open a chest.
class ChestPreviewDialog : public BaseDialog {
public:
    static constexpr const char* LEVEL_CHEST_NAME = "Level Chest";
    static constexpr const char* STAR_CHEST_NAME = "Star Chest";
    // Initialize fills {0} with the next unlock level.
    static constexpr const char* LEVEL_CHEST_TEXT = "Reach Level {0} to open!";
    // The 20 is written out here and has to match ChestButton_Star::STARS_MAX_COUNT.
    static constexpr const char* STAR_CHEST_TEXT = "Collect 20 stars from levels to open!";

    ChestPreviewDialog() : BaseDialog({.inTime = 0.3, .outTime = 0.1, .hidesOnBack = true}) {}

    void Initialize(ChestType type);

private:
    ui::Element Layout() override;
    void ContinueClicked() { Hide(false); }

    Ref<Image> chestIcon;
    Ref<Text> nameText;
    Ref<Text> descriptionText;
};
