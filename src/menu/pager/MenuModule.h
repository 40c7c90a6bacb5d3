#pragma once

#include "core/kit/Kit.h"
#include "menu/pager/MenuModuleType.h"

/// One of the menu's five pages. Its node is as large as the screen, and is switched on for the whole scene.
class MenuModule : public Component {
public:
    /// What the two bars cover of every page. The current tab rises a little higher than its bar.
    static constexpr float TOP_BAR_HEIGHT = 180;
    static constexpr float TAB_BAR_HEIGHT = 190;
    static constexpr float RAISED_TAB_HEIGHT = 250;

    MenuModuleType ModuleType() const { return moduleType; }

    /// The pager calls neither: every page stays alive while it is out of view.
    virtual void OnShow() {}
    virtual void OnHide() {}

protected:
    explicit MenuModule(MenuModuleType moduleType) : moduleType(moduleType) {}

    /// Is given the whole of the room between the bars.
    virtual ui::Element Layout() = 0;
    /// Lies behind the layout and both bars.
    virtual ui::Element Ground() { return kit::Backdrop(); }
    /// On the page's first frame, after `OnFirstFrame`.
    virtual void OnFirstUpdate() {}

    void Update() override;

private:
    void Build() final;

    MenuModuleType moduleType;
    bool firstUpdate = false;
};
