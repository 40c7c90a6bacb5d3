#pragma once

#include "core/kit/Kit.h"
#include "menu/pager/MenuModuleType.h"

#include <array>

class MenuScroll;

/// One tab of the bottom bar.
class MenuBotPanelButton : public Component {
public:
    explicit MenuBotPanelButton(Sprite icon) : icon(std::move(icon)) {}

    /// Rises with the icon; badges go here.
    Ref<Node> wrapper;

    void Select(bool selected);
    void Punch();

private:
    void Build() override;

    Sprite icon;
    Ref<Node> circle;
    Ref<Node> bg;
};

/// The tabs under the pages. The current one is wider, and stands raised over its name.
class MenuBotPanel : public Component {
public:
    explicit MenuBotPanel(Ref<MenuScroll> menuScroll) : menuScroll(menuScroll) {}

    MenuBotPanelButton& Tab(MenuModuleType type) const { return *tabs.at(static_cast<std::size_t>(type)); }

private:
    void Build() override;
    ui::Element TabElement(int index);
    void UpdateButtons(MenuModuleType current, bool clicked);

    Ref<MenuScroll> menuScroll;
    std::array<Ref<MenuBotPanelButton>, MENU_MODULE_COUNT> tabs;
    Ref<Node> buttonsSelector;
    Ref<Text> selectorText;
};

/// Makes its node hop without end, to draw the eye to a badge.
class ExtraLivesCountJump : public Component {
    void OnFirstFrame() override;
};
