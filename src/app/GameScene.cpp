/*
 * Assembles the scene in which a level is played: controls, background and pool first, then the
 * board, then the interface layers, and the dialogs last. The board talks to the level only
 * through the referee it is given here.
 */
#include "app/SceneAssembly.h"
#include "board/BoardTemplates.h"
#include "core/SortingOrder.h"
#include "core/dialogs/DialogLayer.h"
#include "core/input/Controls.h"
#include "core/pools/GamePool.h"
#include "core/screen/BackgroundManager.h"
#include "core/util/Log.h"
#include "engine/scene/Camera.h"
#include "level/GameManager.h"
#include "level/LevelReferee.h"
#include "level/hud/GameBotButtonsPanel.h"
#include "level/objectives/ObjectiveManager.h"
#include "level/powers/UserPowerManager.h"
#include "menu/shop/PurchaseInProgressPanel.h"

namespace {

// Gives the component a node of its own, named after its class and stretched over the canvas.
template <class T>
void AddLayer(Node& canvas)
{
    Node& layer = canvas.AddChild(ClassName(typeid(T)));
    layer.Stretch();
    layer.Add<T>();
}

} // namespace

void BuildGameScene(Node& root)
{
    root.AddChild("Controls").Add<Controls>();
    root.AddChild("Background").Add<BackgroundManager>();
    root.AddChild("GamePool").Add<GamePool>();
    // The board takes ownership of the referee, which is constructed before this scene's
    // ObjectiveManager and GameManager are added and so cannot use them in its constructor.
    BuildBoard(root, std::make_unique<LevelReferee>());
    Node& interface = Camera::AddCanvas(root, "Game", SortingOrder::GAME_INTERFACE);
    AddLayer<ObjectiveManager>(interface);
    AddLayer<GameManager>(interface);
    AddLayer<UserPowerManager>(interface);
    AddLayer<GameBotButtonsPanel>(interface);
    root.AddChild("DialogLayer").Add<DialogLayer>().purchaseCanvas->Add<PurchaseInProgressPanel>();
}
