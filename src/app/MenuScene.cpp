/*
 * Assembles the menu scene: the shared controls and background, the chests, the menu with its
 * pages, and then the events, the pool and the dialogs. The menu is created first and is handed
 * its pages afterwards, so it must not count on them while it is being created.
 */
#include "app/SceneAssembly.h"
#include "core/SortingOrder.h"
#include "core/dialogs/DialogLayer.h"
#include "core/input/Controls.h"
#include "core/pools/MenuPool.h"
#include "core/screen/BackgroundManager.h"
#include "engine/scene/Camera.h"
#include "events/MenuEventManager.h"
#include "menu/MenuManager.h"
#include "menu/pager/MenuScroll.h"
#include "menu/shop/PurchaseInProgressPanel.h"
#include "player/chests/ChestManager.h"
#include "social/leaderboards/MenuModule_Leaderboards.h"
#include "social/lives/MenuModule_Lives.h"
#include "social/teams/MenuModule_Team.h"

void BuildMenuScene(Node& root)
{
    root.AddChild("Controls").Add<Controls>();
    root.AddChild("Background").Add<BackgroundManager>();
    root.AddChild("ChestManager").Add<ChestManager>();
    auto& menu = Camera::AddCanvas(root, "Menu", SortingOrder::MENU).Add<MenuManager>();
    // The pages join the scroll in the order of these calls, and the menu keeps a reference to
    // each. `menuScroll` must be ready as soon as the menu has been added.
    menu.menuModule_Lives = menu.menuScroll->AddPage<MenuModule_Lives>(MenuModuleType::LIVES);
    menu.menuModule_Team = menu.menuScroll->AddPage<MenuModule_Team>(MenuModuleType::TEAM);
    menu.menuModule_Leaderboards = menu.menuScroll->AddPage<MenuModule_Leaderboards>(MenuModuleType::LEADERBOARDS);
    root.AddChild("MenuEventManager").Add<MenuEventManager>();
    Camera::AddCanvas(root, "MenuPool", SortingOrder::MENU).Add<MenuPool>();
    root.AddChild("DialogLayer").Add<DialogLayer>().purchaseCanvas->Add<PurchaseInProgressPanel>();
}
