/*
 * Makes the boot scene from one canvas at loading order, which carries ResolutionScript.
 */
#include "app/SceneAssembly.h"
#include "core/SortingOrder.h"
#include "core/app/ResolutionScript.h"
#include "engine/scene/Camera.h"

void BuildBootScene(Node& root)
{
    Camera::AddCanvas(root, "Boot", SortingOrder::LOADING).Add<ResolutionScript>();
}
