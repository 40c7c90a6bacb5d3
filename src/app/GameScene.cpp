#include "app/SceneAssembly.h"
#include "core/SortingOrder.h"
#include "core/dialogs/DialogLayer.h"
#include "core/input/Controls.h"
#include "core/pools/GamePool.h"
#include "core/screen/BackgroundManager.h"
#include "engine/scene/Camera.h"
#include "level/GameManager.h"
#include "level/objectives/ObjectiveManager.h"
#include "level/powers/UserPowerManager.h"

void BuildGameScene(Node& root)
{
    root.AddChild("Controls").Add<Controls>();
    root.AddChild("Background").Add<BackgroundManager>();
    root.AddChild("GamePool").Add<GamePool>();
    Node& interface = Camera::AddCanvas(root, "Game", SortingOrder::GAME_INTERFACE);
    interface.Add<ObjectiveManager>();
    interface.Add<UserPowerManager>();
    interface.Add<GameManager>();
    root.AddChild("DialogLayer").Add<DialogLayer>();
}
