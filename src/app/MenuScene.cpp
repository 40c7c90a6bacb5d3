#include "app/SceneAssembly.h"
#include "core/SortingOrder.h"
#include "core/dialogs/DialogLayer.h"
#include "core/input/Controls.h"
#include "core/pools/MenuPool.h"
#include "core/screen/BackgroundManager.h"
#include "engine/scene/Camera.h"
#include "events/MenuEventManager.h"
#include "menu/MenuManager.h"
#include "menu/shop/PurchaseInProgressPanel.h"
#include "player/chests/ChestManager.h"

void BuildMenuScene(Node& root)
{
    root.AddChild("Controls").Add<Controls>();
    root.AddChild("Background").Add<BackgroundManager>();
    root.AddChild("ChestManager").Add<ChestManager>();
    Camera::AddCanvas(root, "Menu", SortingOrder::MENU).Add<MenuManager>();
    root.AddChild("MenuEventManager").Add<MenuEventManager>();
    Camera::AddCanvas(root, "MenuPool", SortingOrder::MENU).Add<MenuPool>();
    root.AddChild("DialogLayer").Add<DialogLayer>().purchaseCanvas->Add<PurchaseInProgressPanel>();
}
