/*
 * Mounts the ground beneath a page's inset layout; a flag limits OnFirstUpdate to one call.
 */
#include "menu/pager/MenuModule.h"

void MenuModule::Build()
{
    ui::Mount(GetNode(), Ground());
    ui::Mount(GetNode(), ui::Stack({Layout().Fill()}).Fill().Margin({0, TOP_BAR_HEIGHT, 0, TAB_BAR_HEIGHT}));
}

void MenuModule::Update()
{
    if (!std::exchange(firstUpdate, true)) {
        OnFirstUpdate();
    }
}
