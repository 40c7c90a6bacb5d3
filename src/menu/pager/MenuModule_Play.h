#pragma once

#include "menu/pager/MenuModule.h"

class ButtonBase;
class MenuLevelButton;
class MenuSidePanel;

/// The home page: the chapter's scenery, the chests, the events' buttons and the level button.
class MenuModule_Play : public MenuModule {
public:
    MenuModule_Play() : MenuModule(MenuModuleType::PLAY) {}

    Ref<MenuLevelButton> levelButton;
    Ref<MenuSidePanel> leftSidePanel;
    Ref<MenuSidePanel> rightSidePanel;
    /// The scenery itself.
    Ref<ButtonBase> chapterPreviewButton;

    void LevelButtonClicked();

private:
    ui::Element Layout() override;
    ui::Element Ground() override;
};
